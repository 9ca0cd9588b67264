/*
 * Gives a clip a click listener that looks for the shell only when clicked, climbing parent by
 * parent, so a clip can be wired before it is placed anywhere.
 */
#include "game/menus/MoreGamesClip.h"

#include "game/links/URLHandler.h"
#include "game/shell/Kivaro.h"

namespace kv {

namespace {

Kivaro* shellAbove(rt::DisplayObject& object) {
    for (rt::DisplayObject* o = &object; o; o = o->parent())
        if (Kivaro* shell = asShell(o)) return shell;
    return nullptr;
}

}  // namespace

void openMoreGamesOnClick(rt::DisplayObject& clip) {
    clip.addEventListener(rt::EventType::Click, [&clip](rt::Event&) {
        Kivaro* shell = shellAbove(clip);
        if (shell && shell->urlHandler()) shell->urlHandler()->openAPKMoreGames();
    });
}

}  // namespace kv
