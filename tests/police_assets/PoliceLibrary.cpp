/*
 * Loads the asset library on first use and gives the art tests their shared tools: clips are made
 * by class name, then walked, measured or turned into text to compare. A failed lookup in make or
 * partOf records a failure but lets the test run on, so callers check the pointer before using it.
 */
#include "PoliceLibrary.h"

#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "runtime/display/Image.h"

namespace policeart {

const rt::AssetLibrary& library() {
    // If loading throws, the static stays unset and the next call tries again.
    static const std::unique_ptr<rt::AssetLibrary> loaded = [] {
        std::string error;
        auto lib = rt::AssetLibrary::load(KV_TEST_ASSETS_DIR, 1, error);
        if (!lib) throw std::runtime_error("the asset library does not load: " + error);
        return lib;
    }();
    return *loaded;
}

std::shared_ptr<rt::MovieClip> make(const std::string& className) {
    auto clip = library().create(className);
    EXPECT_TRUE(clip) << "the library has no class " << className;
    return clip;
}

Part partOf(const std::string& className, const std::string& name) {
    Part part{make(className), nullptr};
    if (part.owner) part.child = part.owner->getChildByName(name);
    EXPECT_TRUE(part.child) << className << " has no child " << name;
    return part;
}

std::shared_ptr<rt::MovieClip> clipChild(const rt::DisplayObjectContainer& parent,
                                         const std::string& name) {
    // Null means either no such child or one that is not a MovieClip; no failure is recorded here,
    // so the caller has to assert.
    return std::dynamic_pointer_cast<rt::MovieClip>(parent.getChildByName(name));
}

std::vector<rt::DisplayObject*> descendants(const rt::DisplayObjectContainer& root) {
    // These raw pointers own nothing and hold only as long as the tree keeps its children.
    std::vector<rt::DisplayObject*> all;
    for (const auto& child : root.children()) {
        all.push_back(child.get());
        if (auto* inner = child->asContainer()) {
            auto below = descendants(*inner);
            all.insert(all.end(), below.begin(), below.end());
        }
    }
    return all;
}

bool isButton(const rt::DisplayObject* object) {
    auto* clip = dynamic_cast<const rt::MovieClip*>(object);
    return clip && !clip->mouseChildren;
}

rt::Rect boundsIn(const rt::DisplayObject& object, const rt::DisplayObject& space) {
    return object.getBounds(&space);
}

std::string lookOf(const rt::DisplayObjectContainer& object) {
    std::ostringstream look;
    for (rt::DisplayObject* part : descendants(object)) {
        auto* image = dynamic_cast<rt::Image*>(part);
        // Parts without an atlas region are left out, so a difference only in them goes unnoticed.
        if (!image || !image->region()) continue;
        const rt::TextureRegion& region = *image->region();
        rt::Rect at = boundsIn(*image, object);
        // The page is written as a pointer, so looks compare only within one run.
        look << region.page.get() << ' ' << region.u0 << ' ' << region.v0 << ' ' << region.u1 << ' '
             << region.v1 << " at " << at.x << ' ' << at.y << ' ' << at.width << ' ' << at.height
             << '\n';
    }
    return look.str();
}

void expectAllDifferent(const std::vector<std::pair<std::string, std::string>>& looks) {
    for (size_t i = 0; i < looks.size(); ++i)
        for (size_t j = i + 1; j < looks.size(); ++j)
            EXPECT_NE(looks[i].second, looks[j].second)
                << looks[i].first << " and " << looks[j].first << " look the same";
}

bool encloses(const rt::Rect& outer, const rt::Rect& inner) {
    // Shared edges count as enclosed, but an empty rectangle on either side gives false, so a
    // missing picture cannot pass.
    return !outer.empty() && !inner.empty() && outer.x <= inner.x && outer.y <= inner.y &&
           inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}

bool apart(const rt::Rect& a, const rt::Rect& b) {
    // Touching edges are apart: a ending at x 10 and b starting at x 10 share no area.
    return a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
}

std::string nameUnderCentre(const rt::DisplayObject& object,
                            const rt::DisplayObjectContainer& space) {
    // Measured in space because the hit test is asked of space; x 20 and width 40 give a centre of
    // 40.
    rt::Rect r = boundsIn(object, space);
    rt::DisplayObject* hit = space.hitTarget({r.x + r.width / 2, r.y + r.height / 2});
    return hit ? hit->name : "";
}

}  // namespace policeart
