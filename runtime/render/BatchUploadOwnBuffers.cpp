// GL on the machine (llvmpipe among them) draws each batch from buffers of its own.
#include "runtime/render/Batcher.h"

namespace rt::render {

Batcher::Upload Batcher::defaultUpload() {
    return Upload::OwnBuffers;
}

}  // namespace rt::render
