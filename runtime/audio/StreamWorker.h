#pragma once

#include <memory>

namespace rt {

class SoundStream;

// Decodes the streamed sounds that play. On the desktop a thread of its own does it; where
// there are no threads (a web page without them) the main loop does it a little every frame
// through pump(). Either way the output only ever sees decoded pieces, on the main thread.
class StreamWorker {
  public:
    virtual ~StreamWorker() = default;

    // Takes on `stream` until it is stopped or decoded to its end.
    virtual void add(std::shared_ptr<SoundStream> stream) = 0;
    // A stream has a free slot again or was stopped.
    virtual void wake() = 0;
    // Once a frame, from the main loop.
    virtual void pump() = 0;
    // The streams it still decodes for.
    virtual int streamCount() const = 0;
};

// Decodes on a thread of its own.
std::unique_ptr<StreamWorker> makeThreadStreamWorker();
// Decodes in pump(), on the caller's thread.
std::unique_ptr<StreamWorker> makeMainLoopStreamWorker();

}  // namespace rt
