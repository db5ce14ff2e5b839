/*
 * Judges the running app as a whole: whether loading ends, whether the back key leads out, whether
 * stored server data is still good and how much memory is in use. The checks that need frames to
 * pass take a Driver, while the others look at the saves or the process at once. A failed check
 * throws std::runtime_error, whereas MemoryUse only reports.
 */
#include "drive/checks.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "core/records/records.h"
#include "core/replies/component_reply.h"
#include "core/settings/configuration.h"
#include "drive/faulty_server.h"
#include "engine/base/strings.h"
#include "engine/device/input.h"
#include "engine/store/saves.h"
#include "engine/ui/popup.h"

namespace Zentara::Drive {
namespace {

// However many requests it waits on, a loading may wait one request deadline in all, and then take a moment of its
// own to build and fade.
constexpr float LoadingSecondsBesideRequests = 3;
// The first scene is opened by the one that chooses it, a few frames after the start.
constexpr float SecondsToOpenAScene = 0.5f;
// Makes an app that ignores the back key fail instead of looping for ever. At 0.6 seconds a press,
// 24 presses take about 14 seconds.
constexpr int MostBackPresses = 24;

// A missing panel counts as not loading, which is why AwaitLoading first gives it time to appear.
bool IsLoading() {
    const Object* panel = World::Get().Root().Find("LoadingPanel");
    return panel && panel->IsActiveInHierarchy();
}

bool IsAskingToExit() {
    const auto isPrompt = [](const Popup* popup) { return popup->Owner().name == "Exit" && popup->IsShown(); };
    return std::ranges::any_of(World::Get().Root().FindAll<Popup>(), isPrompt);
}

void PressBack(Driver& driver) {
    Input().PressKey(Key::Back);
    driver.Wait(0.6f);
}

// An absent key passes, as there is nothing to judge. Callers name Value themselves, which lets a
// generic lambda convert to the function pointer.
template <class Value>
void RequireSound(const char* key, bool (*isSound)(const Value&)) {
    if (Saves().KeyExists(key) && !isSound(Saves().Load<Value>(key))) {
        throw std::runtime_error(fmt::format("the good data under '{}' is lost", key));
    }
}

// The Solar System itself, not just a record under its name: the comparisons look for these bodies in it.
bool IsSolarSystem(const std::shared_ptr<ObjectInfo>& record) {
    return record->NAME == SolarSystemName &&
           std::ranges::all_of(std::array{"Sun", "Earth", "Jupiter"},
                               [&](const char* body) { return Describes(*record, body); });
}

bool IsOfRealSize(const std::shared_ptr<ObjectInfo>& record) {
    return CountComponents(record->COMPONENT) <= MostComponents;
}

bool IsNotMadeUp(const std::shared_ptr<ObjectInfo>& record) {
    return !Describes(*record, MadeUpBody);
}

// Whether a number of the save file, outside its texts, is infinite or not a number.
bool HoldsNonFiniteNumber(std::string_view text) {
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (inText) {
            // Skips the escaped character, so that \" does not end the text: in "a\"NaN" the NaN
            // still counts as text.
            if (text[i] == '\\')
                ++i;
            else
                inText = text[i] != '"';
        } else if (text[i] == '"') {
            inText = true;
        } else if (text.substr(i).starts_with("NaN") || text.substr(i).starts_with("Infinity")) {
            // Negative infinity is caught as well, at the letter after its minus sign.
            return true;
        }
    }
    return false;
}

// The field includes its colon. For "VmRSS:   20480 kB", stod skips the blanks, stops at the unit
// and yields 20480, which makes 20 megabytes. A field that is not found gives 0.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

}  // namespace

void AwaitLoading(Driver& driver) {
    // The result is ignored on purpose: a scene that never shows a loading panel counts as loaded.
    driver.WaitUntil([] { return World::Get().Root().Find("LoadingPanel") != nullptr; }, SecondsToOpenAScene);
    const float longest = static_cast<float>(Config().requestDeadline.count()) + LoadingSecondsBesideRequests;
    if (!driver.WaitUntil([] { return !IsLoading(); }, longest)) throw std::runtime_error("loading does not end");
}

void RequireWayOut(Driver& driver) {
    AwaitLoading(driver);
    for (int presses = 0; !IsAskingToExit(); ++presses) {
        // Looked at before pressing, so all 24 presses are made and the prompt is checked once
        // more after the last.
        if (presses == MostBackPresses) throw std::runtime_error("the back key does not lead out");
        PressBack(driver);
    }
    PressBack(driver);
    if (IsAskingToExit()) throw std::runtime_error("the exit prompt cannot be cancelled");
}

void RequireSoundCache() {
    RequireSound<std::shared_ptr<ObjectInfo>>("ObjectInfoSol", IsSolarSystem);
    for (const char* key : {"ObjectInfo", "ObjectInfoSol"}) {
        RequireSound<std::shared_ptr<ObjectInfo>>(key, IsOfRealSize);
        RequireSound<std::shared_ptr<ObjectInfo>>(key, IsNotMadeUp);
    }
    RequireSound<std::string>("Nomenclators", [](const auto& reply) { return Contains(reply, "SpectralClass"); });
    RequireSound<RecordList<GalacticObject>>("GalacticStructures", [](const auto& tree) { return tree.size() > 10; });
    RequireSound<RecordList<GalaxyType>>("GalaxyType", [](const auto& types) { return !types.empty(); });
    RequireSound<RecordList<GoogleLanguages>>("languageList",
                                              [](const auto& languages) { return languages.size() >= 4; });
    // The raw text is searched because such a number may sit under a key not judged above. A file
    // that cannot be opened reads as empty and passes.
    std::ifstream file(Saves().Path());
    if (HoldsNonFiniteNumber(std::string(std::istreambuf_iterator<char>(file), {})))
        throw std::runtime_error("the save file holds a number that is not finite");
}

std::string MemoryUse() {
    // glibc counts large blocks mapped on their own (hblkhd) apart from those in its arenas
    // (uordblks), so the heap figure needs both.
    const auto heap = mallinfo2();
    return fmt::format("heap_mb={:.1f} resident_mb={:.1f} peak_mb={:.1f}",
                       static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20), StatusMegabytes("VmRSS:"),
                       StatusMegabytes("VmHWM:"));
}

}  // namespace Zentara::Drive
