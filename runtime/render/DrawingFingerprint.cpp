#include "runtime/render/DrawingFingerprint.h"

#include <cstring>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Shape.h"

namespace rt::render {
namespace {

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

void mixPointer(std::uint64_t& hash, const void* pointer) {
    mixInto(hash, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer)));
}

void mixMatrix(std::uint64_t& hash, const Matrix& m) {
    for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        mixInto(hash, v);
}

void mixFilters(std::uint64_t& hash, const FilterList& filters) {
    mixInto(hash, static_cast<std::uint64_t>(filters.size()));
    for (const Filter& filter : filters) {
        if (const auto* blur = std::get_if<BlurFilter>(&filter)) {
            mixInto(hash, blur->blurX);
            mixInto(hash, blur->blurY);
        } else {
            for (float v : std::get<ColorMatrixFilter>(filter).matrix)
                mixInto(hash, v);
        }
    }
}

void mixColor(std::uint64_t& hash, const DisplayObject& object) {
    mixInto(hash, object.alpha);
    mixInto(hash, static_cast<std::uint64_t>(object.colorTransform.has_value()));
    if (const auto& t = object.colorTransform)
        for (float v : {t->redMultiplier, t->greenMultiplier, t->blueMultiplier, t->alphaMultiplier,
                        t->redOffset, t->greenOffset, t->blueOffset, t->alphaOffset})
            mixInto(hash, v);
}

// What `object` shows of its own: which picture, which part of it, which drawing. Containers
// show nothing of their own, and most objects of a busy screen are clips and shapes: they are
// told apart first, as casts that fail are slow.
bool mixContent(std::uint64_t& hash, const DisplayObject& object) {
    if (object.asContainer()) return true;
    if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
        mixPointer(hash, shape);
        mixInto(hash, shape->graphics.version());
    } else if (const auto* image = dynamic_cast<const Image*>(&object)) {
        const auto& region = image->region();
        mixPointer(hash, region.get());
        if (!region) return true;
        mixPointer(hash, region->page.get());
        // A page still being decoded has no version to read yet; it gets one when it is done.
        if (region->page && region->page->pixelsDecoded()) mixInto(hash, region->page->version);
        for (float v : {region->u0, region->v0, region->u1, region->v1, region->frame.x,
                        region->frame.y, region->frame.width, region->frame.height})
            mixInto(hash, v);
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        mixInto(hash, static_cast<std::uint64_t>(bitmap->smoothing));
        mixPointer(hash, bitmap->bitmapData.get());
        if (!bitmap->bitmapData) return true;
        mixPointer(hash, bitmap->bitmapData->source().get());
        mixInto(hash, bitmap->bitmapData->source()->version);
    }
    return true;
}

bool mixSubtree(std::uint64_t& hash, const DisplayObject& object, bool isRoot) {
    mixPointer(hash, &object);
    if (!isRoot) {
        mixInto(hash, static_cast<std::uint64_t>(object.visible && !object.isMask()));
        if (!object.visible || object.isMask()) return true;
        mixMatrix(hash, object.localMatrix());
        mixColor(hash, object);
    }
    mixFilters(hash, object.filters);
    mixInto(hash, static_cast<std::uint64_t>(object.opaqueBackground.has_value()));
    mixInto(hash, static_cast<std::uint64_t>(object.opaqueBackground.value_or(0)));
    if (const DisplayObject* mask = object.mask().get()) {
        // A mask may lie anywhere in the tree: where it is on the stage counts.
        mixMatrix(hash, mask->globalMatrix());
        if (!mixSubtree(hash, *mask, true)) return false;
    }
    if (!mixContent(hash, object)) return false;
    if (const DisplayObjectContainer* container = object.asContainer()) {
        mixInto(hash, static_cast<std::uint64_t>(container->children().size()));
        for (const DisplayObjectPtr& child : container->children())
            if (!mixSubtree(hash, *child, false)) return false;
    }
    return true;
}

// Mixes what `object` shows into the last of `parts`, with `path`, which holds what the objects
// above it add to how it is drawn; an object that changes every frame starts the next part.
bool mixParts(const DisplayObject& object, std::uint64_t path, std::vector<std::uint64_t>& parts,
              bool isRoot) {
    mixPointer(path, &object);
    if (!isRoot) {
        if (!object.visible || !(object.alpha > 0) || object.isMask()) return true;
        if (object.changesEveryFrame) {
            parts.push_back(kFnvOffset);
            return true;
        }
        mixMatrix(path, object.localMatrix());
        mixColor(path, object);
    }
    mixFilters(path, object.filters);
    if (const DisplayObject* mask = object.mask().get()) {
        mixMatrix(path, mask->globalMatrix());
        if (!mixSubtree(path, *mask, true)) return false;
    }
    std::uint64_t& part = parts.back();
    mixInto(part, path);
    mixInto(part, static_cast<std::uint64_t>(object.opaqueBackground.has_value()));
    mixInto(part, static_cast<std::uint64_t>(object.opaqueBackground.value_or(0)));
    if (!mixContent(part, object)) return false;
    if (const DisplayObjectContainer* container = object.asContainer())
        for (const DisplayObjectPtr& child : container->children())
            if (!mixParts(*child, path, parts, false)) return false;
    return true;
}

}  // namespace

void mixInto(std::uint64_t& hash, std::uint64_t value) {
    hash = (hash ^ value) * kFnvPrime;
}

// The float's own bits (memcpy rather than std::bit_cast, which the browser build's C++
// library does not have yet).
void mixInto(std::uint64_t& hash, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    mixInto(hash, static_cast<std::uint64_t>(bits));
}

bool drawingFingerprint(const DisplayObject& object, std::uint64_t& fingerprint) {
    fingerprint = kFnvOffset;
    return mixSubtree(fingerprint, object, true);
}

bool frameFingerprint(const Stage& stage, int width, int height, std::uint64_t& fingerprint) {
    if (!drawingFingerprint(stage, fingerprint)) return false;
    mixInto(fingerprint, static_cast<std::uint64_t>(width));
    mixInto(fingerprint, static_cast<std::uint64_t>(height));
    mixInto(fingerprint, stage.stageWidth());
    mixInto(fingerprint, stage.stageHeight());
    return true;
}

bool partFingerprints(const DisplayObject& object, std::vector<std::uint64_t>& parts) {
    parts.assign(1, kFnvOffset);
    return mixParts(object, kFnvOffset, parts, true);
}

}  // namespace rt::render
