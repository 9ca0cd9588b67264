/*
 * Draws three different numbers, shows them as words and checks the tapped keys against them one
 * by one. A click goes from onClick to answer or straight to close, and every ending goes through
 * close, which logs the result, takes the gate down and then runs the stored callback if the gate
 * was passed. answered_ is both the count of right taps and the index of the number expected next.
 */
#include "game/links/ParentalGate.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/audio/KVSoundController.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/ClipClass.h"
#include "game/shell/Kivaro.h"
#include "runtime/automation/EventLog.h"
#include "runtime/core/Env.h"
#include "runtime/core/Random.h"

namespace kv {

namespace {

bool& requiredFlag() {
    // The build setting is read once, on first use; setRequired writes through the returned
    // reference and replaces it for the rest of the run.
    static bool required = parentalGateInBuild();
    return required;
}

// A shown word counts as answered: it fades back.
constexpr float kAnsweredAlpha = 0.3f;

void note(const char* what) {
    rt::automation::EventLog::instance().record("gate", {{"event", what}});
}

// The key's number, 1 to 9, or 0 for anything that is not a key.
int keyNumber(const std::string& name) {
    // "key7" gives 7, while "key0" and "key12" give 0. Callers can use 0 as false because no key
    // carries it.
    if (name.size() != 4 || name.compare(0, 3, "key") != 0) return 0;
    const int number = name[3] - '0';
    return number >= 1 && number <= 9 ? number : 0;
}

}  // namespace

ParentalGate::ParentalGate(std::shared_ptr<const rt::Timeline> timeline)
    : rt::MovieClip(std::move(timeline)) {}

bool ParentalGate::required() {
    return requiredFlag();
}

void ParentalGate::setRequired(bool required) {
    requiredFlag() = required;
}

std::shared_ptr<ParentalGate> ParentalGate::create(std::function<void()> onPassed) {
    auto gate = createClip<ParentalGate>("ParentalGate");
    gate->name = "parentalGate";
    gate->onPassed_ = std::move(onPassed);
    rt::Random* random = rt::env().random;
    for (int i = 0; i < 3; ++i) {
        int number = 0;
        // Draws again while the number is among the i already chosen. Without a random source the
        // numbers are 1, 2 and 3, which never clash, so the loop ends at once.
        do {
            number = random ? random->randomRange(1, 9) : i + 1;
        } while (std::find(gate->question_.begin(), gate->question_.begin() + i, number) !=
                 gate->question_.begin() + i);
        gate->question_[i] = number;
    }
    auto card = childAs(*gate, "gateCard");
    for (int i = 0; i < 3; ++i)
        if (auto word = card ? childAs(*card, "word" + std::to_string(i + 1)) : nullptr)
            word->gotoAndStop(gate->question_[i]);
    // The listener lives inside the gate itself, so it cannot outlive it.
    gate->addEventListener(rt::EventType::Click,
                           [raw = gate.get()](rt::Event& e) { raw->onClick(e); });
    note("shown");
    return gate;
}

void ParentalGate::onClick(rt::Event& event) {
    const std::string& clicked = event.target->name;
    if (const int number = keyNumber(clicked)) {
        Kivaro::soundController->playSound(KVSoundController::SOUND_CLICK);
        answer(number);
    } else if (clicked == "btnGateClose" || clicked == "gateBackdrop") {
        Kivaro::soundController->playSound(KVSoundController::SOUND_CLICK);
        close(false);
    }
}

// With 4, 9, 2 asked, tapping 4 fades the first word and moves answered_ to 1, so only 9 is right
// next; tapping 4 again closes the gate. The right third tap brings answered_ to 3 and passes.
void ParentalGate::answer(int number) {
    if (number != question_[answered_]) return close(false);
    auto card = childAs(*this, "gateCard");
    if (auto word = card ? childAs(*card, "word" + std::to_string(answered_ + 1)) : nullptr)
        word->alpha = kAnsweredAlpha;
    if (++answered_ == 3) close(true);
}

void ParentalGate::close(bool passed) {
    note(passed ? "passed" : "cancelled");
    // Taking the gate down may drop its last owner, so this reference keeps the object alive until
    // the method ends.
    auto keep = shared_from_this();
    // The callback is moved out of the member, so it can run only once, and it is called last,
    // when the gate is already down. On a cancel it is dropped without being run.
    std::function<void()> then = passed ? std::exchange(onPassed_, nullptr) : nullptr;
    onPassed_ = nullptr;
    if (Kivaro* shell = asShell(parent())) {
        shell->closeParentalGate();
    } else {
        removeFromParent();
    }
    if (then) then();
}

}  // namespace kv
