/*
 * Decides whether a stage's output is nothing but one full-size copy of a given picture, by
 * walking the display tree and multiplying matrices on the way down. The walk stops at the first
 * object that could draw something else, and a shared flag records that the bitmap was met.
 */
#include "runtime/render/StandIn.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace rt::render {
namespace {

bool isIdentity(const Matrix& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == 0 && m.ty == 0;
}

// Whether `object`, under `toStage`, draws nothing or only the picture (noted in `found`).
bool drawsOnlyPicture(const DisplayObject& object, const Matrix& toStage, const Stage& stage,
                      const TextureSource& picture, bool& found) {
    if (!object.visible || object.alpha <= 0 || object.isMask()) return true;
    if (object.alpha != 1 || object.colorTransform || !object.filters.empty() || object.mask() ||
        object.opaqueBackground)
        return false;
    const Matrix own = toStage * object.localMatrix();
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        const BitmapData* data = bitmap->bitmapData.get();
        // The flag is tested first, so a second bitmap of the same picture fails. Only the
        // combined matrix must be identity: a container moved by 10 holding a bitmap moved by -10
        // passes.
        if (found || !data || data->source().get() != &picture || !isIdentity(own) ||
            static_cast<float>(data->width()) != stage.stageWidth() ||
            static_cast<float>(data->height()) != stage.stageHeight())
            return false;
        found = true;
        return true;
    }
    const DisplayObjectContainer* container = object.asContainer();
    if (!container) return false;  // a shape or an image draws
    for (const DisplayObjectPtr& child : container->children())
        if (!drawsOnlyPicture(*child, own, stage, picture, found)) return false;
    return true;
}

}  // namespace

bool showsOnlyPicture(const Stage& stage, const TextureSource& picture) {
    bool found = false;
    for (const DisplayObjectPtr& child : stage.children())
        if (!drawsOnlyPicture(*child, {}, stage, picture, found)) return false;
    // Hidden objects and empty containers pass the walk as well, so a stage that draws nothing
    // gets here and yields false.
    return found;
}

}  // namespace rt::render
