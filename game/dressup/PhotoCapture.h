#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/geom/Geometry.h"

namespace kv {

class Kivaro;

// One press of a camera button: what goes into the photo and how the flash runs. The dress-up
// level and the celebration screen each fill one in.
struct PhotoShot {
    // The screen the photo is taken of, drawn whole at scale 1; the flash goes on top of it.
    std::shared_ptr<rt::DisplayObjectContainer> screen;
    // The game's controls: left out of the photo (null entries are skipped).
    std::vector<std::shared_ptr<rt::DisplayObject>> hidden;
    // The brand logo: shown only inside the photo.
    std::shared_ptr<rt::DisplayObject> logo;
    // Where the CameraEffect picture goes, and how long its fade-out takes (it fades in over
    // 0.3 s).
    rt::Point flashAt;
    double flashOutSeconds = 0.5;
    // Runs when the flash has faded out and been removed, before the shell takes its notice
    // down: the screen's buttons work again.
    std::function<void()> flashEnded;
};

// Takes the photo of the screen as it is in the present event: the shell shows its
// saved-to-gallery notice and the flash starts (still fully transparent) with the camera sound;
// the logo shows and the click sound plays; the controls hide; the screen is drawn into a new
// 480 x 800 picture on opaque white; controls and logo are put back as they were. The player
// never sees the controls vanish. The picture's pixels are read back 0.08 s later, when GL has
// drawn them, without holding up the event: then they become Kivaro::photoImageData and the
// shell stores the photo. With no shell (a screen that has left
// it) nothing is stored and no notice shows.
void takePhoto(Kivaro* shell, const PhotoShot& shot);

// The renderer's buffers for a photo, made ready while a camera button is in reach (a settings
// drop-down is open and at rest), so that the press spends no time making them, and let go
// when this goes (the drop-down rolls up, or its screen goes): held for as long as a screen
// with a camera is shown, they would add a screen-sized picture to the game's busiest moments.
class PhotoBuffers {
  public:
    PhotoBuffers();
    ~PhotoBuffers();
    PhotoBuffers(const PhotoBuffers&) = delete;
    PhotoBuffers& operator=(const PhotoBuffers&) = delete;
};

}  // namespace kv
