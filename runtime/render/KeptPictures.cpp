/*
 * Keeps one pool framebuffer per object and part, giving it back when it is replaced, outdated or
 * dropped. A drawing asks find first; on a miss, settled counts it, and once that says yes, a
 * picture made for it goes to keep. Each use stamps the entry with the frame counter, by which
 * collectGarbage judges its age.
 */
#include "runtime/render/KeptPictures.h"

namespace rt::render {

KeptPictures::~KeptPictures() {
    for (auto& [object, entry] : entries_)
        pool_.release(entry.kept.picture);
}

KeptPicture* KeptPictures::find(const DisplayObject& object, int part, std::uint64_t fingerprint) {
    auto it = entries_.find({&object, part});
    if (it == entries_.end() || it->second.owner.expired() || !it->second.kept.picture ||
        it->second.fingerprint != fingerprint)
        return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.kept;
}

KeptPictures::Entry& KeptPictures::entryFor(const DisplayObject& object, int part) {
    Entry& entry = entries_[{&object, part}];
    // Another object at the address of one that is gone starts afresh.
    if (entry.owner.expired()) {
        // A newly made entry has an empty owner, so it counts as expired too and gets its owner
        // here.
        pool_.release(entry.kept.picture);
        entry = {object.weak_from_this()};
    }
    entry.lastUsed = frame_;
    return entry;
}

bool KeptPictures::settled(const DisplayObject& object, int part, std::uint64_t fingerprint) {
    Entry& entry = entryFor(object, part);
    if (entry.fingerprint != fingerprint || entry.sameDrawings == 0) {
        // What it showed before is of no more use.
        pool_.release(entry.kept.picture);
        entry.kept = {};
        entry.fingerprint = fingerprint;
        entry.sameDrawings = 0;
    }
    // With kSettledDrawings at 3, a new fingerprint counts 1, then 2, and settles on its third
    // drawing.
    return ++entry.sameDrawings >= kSettledDrawings || makeAtOnce_;
}

void KeptPictures::keep(const DisplayObject& object, int part, std::uint64_t fingerprint,
                        Framebuffer* picture, RowSpan filled) {
    Entry& entry = entryFor(object, part);
    // Releasing the very picture being kept would leave it both free and in use.
    if (entry.kept.picture != picture) pool_.release(entry.kept.picture);
    entry.fingerprint = fingerprint;
    entry.kept = {picture, filled};
}

void KeptPictures::collectGarbage() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Unused for 60 frames it stays; at 61 it goes.
        if (!it->second.owner.expired() && frame_ - it->second.lastUsed <= kMostUnusedFrames) {
            ++it;
        } else {
            pool_.release(it->second.kept.picture);
            it = entries_.erase(it);
        }
    }
}

}  // namespace rt::render
