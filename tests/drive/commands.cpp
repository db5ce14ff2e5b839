/*
 * Turns a script of one command a line into calls on a Driver and on the app's shared services.
 * RunScript hands each line to Run, which looks in the Rules table for a row whose name and
 * argument count both match, and calls its function. Failures travel up as exceptions, and
 * RunScript alone decides whether to go on or stop. The help text is built from the same table, so
 * a new row is at once runnable and listed.
 */
#include "drive/commands.h"

#include <fmt/core.h>

#include "app/launch/options.h"
#include "core/settings/configuration.h"
#include "drive/checks.h"
#include "drive/monkey.h"
#include "drive/script.h"
#include "drive/seeing.h"
#include "engine/device/input.h"
#include "engine/scene/events.h"
#include "engine/store/saves.h"

namespace Zentara::Drive {
namespace {

using namespace Engine;

// Takes two neighbouring arguments, counted from 0. In "frames-of-drag 60 10 20 30 40" the points
// start at 1 and 3, giving (10, 20) and (30, 40).
Vec2 Point(const Command& command, int first) {
    return {command.Number(first), command.Number(first + 1)};
}

void Press(Driver& driver, Key key) {
    Input().PressKey(key);
    driver.Step(2);
}

void Type(Driver& driver, const Command& command) {
    Input().TypeText(command.Text(0));
    driver.Step(2);
}

void Raise(Driver& driver, const Command& command) {
    RaiseEvent(command.Text(0));
    driver.Step();
}

void Resize(Driver& driver, const Command& command) {
    const auto size = ParseSize(command.Text(0));
    // Not a NotOnScreen, so a malformed size ends the script even when it is told to carry on.
    if (!size) throw std::runtime_error("expected WIDTHxHEIGHT");
    Window::Resize(size->first, size->second);
    driver.Step(2);
}

void TimeTap(Driver& driver, const Command& command) {
    // The touch point is awaited while the arguments are evaluated, before TimeTap starts, so
    // waiting for the name is not part of the timing.
    fmt::print("{}\n", driver.TimeTap(static_cast<int>(command.Number(0)), AwaitTouchPoint(driver, command.Text(1))));
}

void TimeDrag(Driver& driver, const Command& command) {
    fmt::print("{}\n", driver.TimeDrag(static_cast<int>(command.Number(0)), Point(command, 1), Point(command, 3)));
}

// Run compares only the name and the count, so argumentCount must cover the highest index that run
// reads. The arguments text serves the help alone. As run is a plain function pointer, the lambdas
// in the table cannot capture anything.
struct CommandRule {
    std::string_view name;
    int argumentCount;
    std::string_view arguments;
    void (*run)(Driver&, const Command&);
};

// A name may appear twice if the counts differ: "tap 270 480" goes to a point, and "tap" with one
// quoted name to a widget. With equal counts the earlier row would win.
const CommandRule Rules[] = {
    {"wait", 1, "SECONDS", [](Driver& d, const Command& c) { d.Wait(c.Number(0)); }},
    {"back", 0, "", [](Driver& d, const Command&) { Press(d, Key::Back); }},
    {"enter", 0, "", [](Driver& d, const Command&) { Press(d, Key::Enter); }},
    {"type", 1, "\"TEXT\"", Type},
    {"tap", 2, "X Y", [](Driver& d, const Command& c) { d.Tap(Point(c, 0)); }},
    {"tap", 1, "\"NAME\"", [](Driver& d, const Command& c) { TapNamed(d, c.Text(0)); }},
    {"expect", 1, "\"TEXT\"", [](Driver& d, const Command& c) { ExpectText(d, c.Text(0)); }},
    {"gone", 1, "\"TEXT\"", [](Driver& d, const Command& c) { ExpectNoText(d, c.Text(0)); }},
    {"is-on", 1, "\"NAME\"", [](Driver& d, const Command& c) { ExpectToggle(d, c.Text(0), true); }},
    {"is-off", 1, "\"NAME\"", [](Driver& d, const Command& c) { ExpectToggle(d, c.Text(0), false); }},
    {"slider-is", 2, "\"NAME\" VALUE", [](Driver& d, const Command& c) { ExpectSlider(d, c.Text(0), c.Number(1)); }},
    {"scroll", 1, "\"TEXT\"", [](Driver& d, const Command& c) { ScrollTo(d, c.Text(0)); }},
    {"seek", 1, "\"NAME\"", [](Driver& d, const Command& c) { Seek(d, c.Text(0)); }},
    {"texts", 0, "", [](Driver&, const Command&) { PrintTexts(); }},
    {"drag", 4, "X1 Y1 X2 Y2", [](Driver& d, const Command& c) { d.Drag(Point(c, 0), Point(c, 2)); }},
    {"pinch", 1, "FACTOR", [](Driver& d, const Command& c) { d.Pinch(c.Number(0)); }},
    {"twist", 1, "DEGREES", [](Driver& d, const Command& c) { d.Twist(c.Number(0)); }},
    {"resize", 1, "WxH", Resize},
    {"shot", 1, "FILE", [](Driver& d, const Command& c) { d.Screenshot(c.Text(0)); }},
    {"set", 2, "\"KEY\" \"TEXT\"", [](Driver&, const Command& c) { Saves().Save(c.Text(0), c.Text(1)); }},
    {"monkey", 1, "STEPS", [](Driver& d, const Command& c) { RunMonkey(d, static_cast<int>(c.Number(0))); }},
    {"loaded", 0, "", [](Driver& d, const Command&) { AwaitLoading(d); }},
    {"can-leave", 0, "", [](Driver& d, const Command&) { RequireWayOut(d); }},
    {"cache-is-sound", 0, "", [](Driver&, const Command&) { RequireSoundCache(); }},
    {"say", 1, "\"TEXT\"", [](Driver&, const Command& c) { fmt::print("{:<44}", c.Text(0)); }},
    {"memory", 0, "", [](Driver&, const Command&) { fmt::print("{}\n", MemoryUse()); }},
    {"event", 1, "\"NAME\"", Raise},
    {"lose-server", 0, "", [](Driver&, const Command&) { Config().ServerAddress.clear(); }},
    {"frames-of-tap", 2, "N \"NAME\"", TimeTap},
    {"frames-of-drag", 5, "N X1 Y1 X2 Y2", TimeDrag},
    {"frames", 1, "N",
     [](Driver& d, const Command& c) { fmt::print("{}\n", d.TimeFrames(static_cast<int>(c.Number(0)))); }},
};

void Run(Driver& driver, const Command& command) {
    if (command.IsEmpty()) return;
    for (const CommandRule& rule : Rules) {
        if (rule.name == command.Name() && rule.argumentCount == command.ArgumentCount())
            return rule.run(driver, command);
    }
    // A known name with the wrong number of arguments ends here too, such as "wait" without its
    // seconds.
    throw std::runtime_error("no such command; --help lists them");
}

}  // namespace

// Stops at the first failure and rethrows it with the line's number and text. With carryOn, a
// NotOnScreen error is passed over instead, but any other error still ends the script.
void RunScript(Driver& driver, std::istream& script, bool carryOn) {
    constexpr float PatienceAfterMiss = 0.5f;
    const float usualPatience = driver.screenPatience;
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            // The line is parsed inside the try, so that an error in parsing is reported with its
            // line number too.
            Run(driver, Command(line));
            // One line that succeeds shows the script is back in step with the screen, so the full
            // patience returns.
            driver.screenPatience = usualPatience;
            // Lets a reader of piped output follow along, and brings out the text of "say", which
            // ends without a line break so that the next result lands beside it.
            std::fflush(stdout);
        } catch (const std::exception& error) {
            // After one miss the following lines mostly miss too, and need not be waited for.
            driver.screenPatience = PatienceAfterMiss;
            // The loop's own step still runs after continue, so skipped lines are counted and
            // later errors name the right line.
            if (carryOn && dynamic_cast<const NotOnScreen*>(&error)) continue;
            throw std::runtime_error(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

std::string CommandHelp() {
    std::string help = "Commands, one a line:";
    for (const CommandRule& rule : Rules) help += fmt::format("\n  {} {}", rule.name, rule.arguments);
    return help;
}

}  // namespace Zentara::Drive
