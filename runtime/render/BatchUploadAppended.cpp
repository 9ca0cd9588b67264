// A browser's WebGL draws the batches appended to buffers that stay bound.
#include "runtime/render/Batcher.h"

namespace rt::render {

Batcher::Upload Batcher::defaultUpload() {
    return Upload::Appended;
}

}  // namespace rt::render
