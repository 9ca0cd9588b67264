#pragma once

#include <functional>
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"

namespace kv {

// The title of the welcome screen: the wordmark `threeMC`, the tags `twoMC` and `oneMC`, the
// police `cap` and the settings button, which wait off their places in the art, blurred, and
// the play button.

// Puts the title pieces straight into their resting layout, sharp (every visit after the first).
void placeTitleAtRest(rt::DisplayObjectContainer& screen);

// Shrinks the play button to nothing, invisible, so that it can grow in at the end of the
// entrance.
void hidePlayButton(rt::DisplayObjectContainer& screen);

// The first visit's entrance: the wordmark drops in, the tags slide in from both sides, the
// settings button bounces in and the play button grows as the cap lands on the baby's head,
// each step with its sound and starting when the one before it ends. `onComplete` runs when
// the play button has grown. The entrance ends silently when the screen goes away.
void playTitleEntrance(const std::shared_ptr<rt::DisplayObjectContainer>& screen,
                       std::function<void()> onComplete);

}  // namespace kv
