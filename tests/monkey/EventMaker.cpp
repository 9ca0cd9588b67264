/*
 * Invents random gestures as script text and parses each line into a step, so what runs is exactly
 * what a saved script replays. EventMaker::next draws one kind of gesture, picks its places from
 * the stage as it is at that moment, collects the lines and turns them into steps at the end. None
 * of the steps has run by then, so later places in a gesture do not follow changes that its
 * earlier steps cause. All draws come from the one generator in the object, so adding, dropping or
 * moving a draw changes every input after it for a given seed.
 */
#include "EventMaker.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <variant>

#include "runtime/automation/ObjectPath.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace monkey {

namespace {

// Rounds to a tenth before printing, halves away from zero: 12.25 becomes 122.5, then 123, and
// prints as 12.3.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::round(value * 10) / 10);
    return text;
}

std::string at(rt::Point p) {
    return number(p.x) + " " + number(p.y);
}

// Finger 0 is the default one and adds nothing to the line.
std::string finger(int id) {
    return id ? " finger " + std::to_string(id) : "";
}

bool onStage(const rt::DisplayObject& object) {
    for (const rt::DisplayObject* o = &object; o; o = o->parent())
        if (!o->visible) return false;
    return object.stage() != nullptr;
}

// Walks depth first, parents before their children. A hidden object cuts off its whole branch, and
// mouseChildren off cuts off the children but not the container itself; mouseEnabled off leaves
// out only the object, and its children are still looked at.
void collect(rt::DisplayObject& object, std::vector<rt::DisplayObject*>& out) {
    if (!object.visible) return;
    if (!object.name.empty() && object.isInteractive() && object.mouseEnabled)
        out.push_back(&object);
    if (auto* container = object.asContainer()) {
        if (!container->mouseChildren) return;
        for (const auto& child : container->children())
            collect(*child, out);
    }
}

}  // namespace

Step stepOf(const std::string& line) {
    auto parsed = rt::automation::parseScript(line);
    auto* commands = std::get_if<std::vector<rt::automation::Command>>(&parsed);
    if (!commands || commands->size() != 1)
        throw std::logic_error("the monkey made a line that is not a command: " + line);
    return {line, commands->front()};
}

std::vector<rt::DisplayObject*> EventMaker::reachable(rt::Stage& stage) {
    std::vector<rt::DisplayObject*> out;
    collect(stage, out);
    // The far edges are outside the 480 by 800 screen: a centre at x 479.9 stays, one at 480 goes.
    std::erase_if(out, [](rt::DisplayObject* o) {
        rt::Point p = rt::automation::tapPoint(*o);
        return !onStage(*o) || p.x < 0 || p.y < 0 || p.x >= 480 || p.y >= 800;
    });
    return out;
}

std::string EventMaker::tapLine(const rt::DisplayObject& object, int id) {
    // The finger has to stand before the #, as the rest of the line is a comment, for example "tap
    // 240.0 400.0 finger 2  # btnPlay".
    return "tap " + at(rt::automation::tapPoint(object)) + finger(id) + "  # " + object.name;
}

std::string EventMaker::randomPoint() {
    // Reaches 20 beyond each edge of the screen, so touches outside it are tried too.
    return std::to_string(between(-20, 500)) + " " + std::to_string(between(-20, 820));
}

std::string EventMaker::somewhere(rt::Stage& stage) {
    if (chance(0.7)) {
        auto objects = reachable(stage);
        if (!objects.empty()) {
            rt::DisplayObject* o = objects[between(0, int(objects.size()) - 1)];
            rt::Point p = rt::automation::tapPoint(*o);
            // Up to 6 off the centre each way, so the point can miss a small object.
            p.x += float(between(-6, 6));
            p.y += float(between(-6, 6));
            return at(p);
        }
    }
    return randomPoint();
}

std::vector<Step> EventMaker::next(rt::Stage& stage) {
    std::vector<std::string> lines;
    // A draw of 0 adds no line, so wait(0, 4) leaves out the wait about one time in five.
    auto wait = [&](int low, int high) {
        if (int n = between(low, high)) lines.push_back("wait " + std::to_string(n));
    };
    // One draw out of 100 picks the gesture, and each bound below is the running total: 30 for
    // taps at objects, 8 for taps anywhere, 15 for drags, 7 for long presses, 6 for several
    // fingers, 4 for Back, 3 for the background, 20 for short waits and 7 for long ones.
    const int kind = between(0, 99);
    if (kind < 30) {
        // A tap at something the screen shows.
        auto objects = reachable(stage);
        if (objects.empty()) {
            lines.push_back("tap " + randomPoint());
        } else {
            lines.push_back(tapLine(*objects[between(0, int(objects.size()) - 1)]));
        }
        wait(0, 4);
    } else if (kind < 38) {
        lines.push_back("tap " + randomPoint());
    } else if (kind < 53) {
        // A drag: press, a few moves, release.
        lines.push_back("press " + somewhere(stage));
        for (int i = between(1, 6); i > 0; --i) {
            lines.push_back("move " + somewhere(stage));
            wait(0, 3);
        }
        lines.push_back("release " + somewhere(stage));
    } else if (kind < 60) {
        // A long press, sometimes moving a little at the end.
        const std::string place = somewhere(stage);
        lines.push_back("press " + place);
        wait(5, 45);
        if (chance(0.4)) lines.push_back("move " + somewhere(stage));
        lines.push_back("release " + (chance(0.7) ? place : somewhere(stage)));
    } else if (kind < 66) {
        // Several fingers at once, lifting in any order.
        const int count = between(2, 5);
        std::vector<int> down;
        for (int id = 1; id <= count; ++id) {
            lines.push_back("press " + somewhere(stage) + finger(id));
            down.push_back(id);
            wait(0, 2);
        }
        for (int i = between(0, 6); i > 0; --i)
            lines.push_back("move " + somewhere(stage) + finger(between(1, count)));
        // Goes on until the list of pressed fingers is empty, so no finger stays down after the
        // gesture.
        while (!down.empty()) {
            const int pick = between(0, int(down.size()) - 1);
            lines.push_back("release " + somewhere(stage) + finger(down[pick]));
            down.erase(down.begin() + pick);
            wait(0, 2);
        }
    } else if (kind < 70) {
        lines.push_back("back");
        wait(0, 3);
    } else if (kind < 73) {
        // To the background and back; now and then a finger or Back while away.
        lines.push_back("deactivate");
        wait(0, 40);
        if (chance(0.3)) lines.push_back(chance(0.5) ? "back" : "tap " + somewhere(stage));
        lines.push_back("activate");
    } else if (kind < 93) {
        wait(1, 12);
    } else {
        wait(20, 150);
    }
    std::vector<Step> steps;
    for (const std::string& line : lines)
        steps.push_back(stepOf(line));
    return steps;
}

}  // namespace monkey
