#pragma once

#include <array>
#include <functional>
#include <memory>

#include "runtime/display/MovieClip.h"

namespace kv {

// The grown-up's gate (library class `ParentalGate`): in a store build it stands before every
// web page the game opens. It covers the whole screen and asks for three numbers, written as
// words a small child cannot read, to be tapped in order on its keypad. The right three open
// the page; a wrong key, the close button, a tap beside the card or the Back key close the gate
// and open nothing.
class ParentalGate : public rt::MovieClip {
  public:
    explicit ParentalGate(std::shared_ptr<const rt::Timeline> timeline);

    // Whether this build asks before a page opens: the build setting KV_PARENTAL_GATE (on in
    // the store preset). Tests may switch it.
    static bool required();
    static void setRequired(bool required);

    // A new gate, named "parentalGate", with three different numbers from 1 to 9 drawn from
    // the app's random source. `onPassed` runs once, when the third is tapped.
    static std::shared_ptr<ParentalGate> create(std::function<void()> onPassed);

    // The numbers asked for, in order.
    const std::array<int, 3>& question() const { return question_; }

  private:
    void onClick(rt::Event& event);
    void answer(int number);
    // Takes the gate down through the shell; runs `onPassed` after when passed.
    void close(bool passed);

    std::array<int, 3> question_{};
    int answered_ = 0;
    std::function<void()> onPassed_;
};

}  // namespace kv
