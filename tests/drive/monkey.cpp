/*
 * Plays at random on the app until something breaks. A Monkey picks one weighted action at a time,
 * carries it out through the Driver and returns a few words on it; RunMonkey keeps the latest of
 * these and runs the checks at intervals. An exception from an action or a check ends the run and
 * is thrown again with the step, the scene and those words.
 */
#include "drive/monkey.h"

#include <fmt/core.h>

#include "drive/checks.h"
#include "drive/seeing.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/device/input.h"
#include "engine/ui/inspection.h"

namespace Zentara::Drive {
namespace {

using namespace Engine;

constexpr int StepsBetweenChecks = 150;
constexpr std::size_t RememberedActions = 14;

// Besides plain names there are a number too large for 32 bits, a quote left open, and characters
// that take several bytes or have a meaning in a URL.
const std::vector<std::string> Typings = {"sirius", "gliese 581", "3", "-2", "99999999999", "\"a", "ä🌌%/?#", "kepler"};

// Each action gives a few words on what it did.
class Monkey {
public:
    // Takes a single draw from the app's random source as its own seed, so the two sequences do
    // not disturb each other afterwards.
    explicit Monkey(Driver& driver) : driver_(driver), random_(Random().Range(0, 1 << 30)) {}

    std::string Act() {
        using Action = std::string (Monkey::*)();
        // The shares must add up to 100, the bound of the draw, or the search could run past the
        // end. A draw of 70 goes to 20, 6, 2 and then -7, which picks Drag.
        static constexpr std::pair<int, Action> Shares[] = {
            {50, &Monkey::TapControl}, {14, &Monkey::TapTarget}, {4, &Monkey::TapAnywhere}, {9, &Monkey::Drag},
            {3, &Monkey::Pinch},       {1, &Monkey::Twist},      {6, &Monkey::Back},        {10, &Monkey::Wait},
            {2, &Monkey::Type},        {1, &Monkey::Turn}};
        int draw = random_.Range(0, 100);
        const auto* chosen = Shares;
        while ((draw -= chosen->first) >= 0) ++chosen;
        return (this->*chosen->second)();
    }

private:
    template <class Item>
    const Item& OneOf(const std::vector<Item>& items) {
        // The list must not be empty: the draw would then give 0, which is no valid index.
        return items[random_.Range(0, static_cast<int>(items.size()))];
    }
    Vec2 AnyPoint() { return Vec2{random_.Value(), random_.Value()} * Screen().Size(); }

    std::string TapOneOf(const std::vector<std::pair<std::string, Vec2>>& places) {
        if (places.empty()) return Wait();
        const auto& [name, point] = OneOf(places);
        driver_.Tap(point);
        return "tap " + name;
    }
    std::string TapControl() {
        std::vector<std::pair<std::string, Vec2>> places;
        for (const VisibleControl& control : VisibleControls()) {
            if (const auto point = TouchPoint(control)) places.emplace_back(control.name, *point);
        }
        return TapOneOf(places);
    }
    std::string TapTarget() { return TapOneOf(TouchableTargets()); }
    std::string TapAnywhere() { return TapOneOf({{"anywhere", AnyPoint()}}); }

    std::string Drag() {
        // Drawn in a statement of its own, since the order in which arguments are evaluated is
        // unspecified and the same seed should give the same drag.
        const Vec2 from = AnyPoint();
        driver_.Drag(from, AnyPoint());
        return "drag";
    }
    std::string Pinch() {
        // The exponential makes factors from about 0.3 to 3.3, in and out equally likely, and
        // never the 0 that Driver::Pinch refuses.
        driver_.Pinch(std::exp(random_.Range(-1.2f, 1.2f)));
        return "pinch";
    }
    std::string Twist() {
        driver_.Twist(random_.Range(-120.0f, 120.0f));
        return "twist";
    }
    std::string Back() {
        Input().PressKey(Key::Back);
        driver_.Step(2);
        return "back";
    }
    std::string Wait() {
        // Squaring favours short waits: half of them last at most 0.75 s, and none more than 3 s.
        const float seconds = 3 * std::pow(random_.Value(), 2.0f);
        driver_.Wait(seconds);
        return fmt::format("wait {:.1f}", seconds);
    }
    std::string Type() {
        const std::string& text = OneOf(Typings);
        Input().TypeText(text);
        Input().PressKey(Key::Enter);
        driver_.Step(2);
        return "type " + text;
    }
    std::string Turn() {
        Window::Resize(Screen().height, Screen().width);
        driver_.Step();
        return "turn the screen";
    }

    Driver& driver_;
    RandomSource random_;
};

}  // namespace

void RunMonkey(Driver& driver, int steps) {
    Monkey monkey(driver);
    std::vector<std::string> recent;
    for (int step = 1; step <= steps; ++step) {
        try {
            // The words are added once the action has returned, so an action that throws is not in
            // the list, while one followed by a failed check stands last in it.
            recent.push_back(monkey.Act());
            if (recent.size() > RememberedActions) recent.erase(recent.begin());
            if (step % StepsBetweenChecks == 0 || step == steps) {
                RequireWayOut(driver);
                RequireSoundCache();
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("step {} in '{}', after [{}]: {}", step, World::Get().SceneName(),
                                                 Join(recent, "; "), error.what()));
        }
    }
}

}  // namespace Zentara::Drive
