#include "runtime/render/KeptPictures.h"

namespace rt::render {

KeptPictures::~KeptPictures() {
    for (auto& [object, entry] : entries_)
        pool_.release(entry.picture);
}

const Framebuffer* KeptPictures::find(const DisplayObject& object, int part,
                                      std::uint64_t fingerprint) {
    auto it = entries_.find({&object, part});
    if (it == entries_.end() || it->second.owner.expired() || it->second.fingerprint != fingerprint)
        return nullptr;
    it->second.shown = true;
    return it->second.picture;
}

void KeptPictures::keep(const DisplayObject& object, int part, std::uint64_t fingerprint,
                        Framebuffer* picture) {
    Entry& entry = entries_[{&object, part}];
    if (entry.picture != picture) pool_.release(entry.picture);
    entry = {object.weak_from_this(), fingerprint, picture, true};
}

void KeptPictures::collectGarbage() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.shown && !it->second.owner.expired()) {
            it->second.shown = false;
            ++it;
        } else {
            pool_.release(it->second.picture);
            it = entries_.erase(it);
        }
    }
}

}  // namespace rt::render
