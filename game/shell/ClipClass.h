#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/Env.h"
#include "runtime/display/MovieClip.h"

namespace kv {

// Makes every clip of library class `className` an object of the game's class T, wherever the
// library makes one (also inside another class). T takes the class's timeline.
template <class T>
void registerClipClass(const std::string& className) {
    if (auto* library = rt::env().assets)
        library->setClipMaker(className, [](std::shared_ptr<const rt::Timeline> timeline) {
            return std::make_shared<T>(std::move(timeline));
        });
}

// A new clip of library class `className` as the game's class T. A class the library lacks
// gives an empty clip of T, so a missing picture never stops the game.
template <class T = rt::MovieClip>
std::shared_ptr<T> createClip(const std::string& className) {
    if constexpr (!std::is_same_v<T, rt::MovieClip>) registerClipClass<T>(className);
    std::shared_ptr<T> clip;
    if (auto* library = rt::env().assets)
        clip = std::dynamic_pointer_cast<T>(library->create(className));
    if (!clip) clip = std::make_shared<T>(nullptr);
    clip->className = className;
    return clip;
}

// The named child of `parent` as T, or null.
template <class T = rt::MovieClip>
std::shared_ptr<T> childAs(const rt::DisplayObject& parent, const std::string& name) {
    const rt::DisplayObjectContainer* container = parent.asContainer();
    if (!container) return nullptr;
    return std::dynamic_pointer_cast<T>(container->getChildByName(name));
}

}  // namespace kv
