#include <gtest/gtest.h>

#include "core/globals/common_globals.h"
#include "core/languages/language_state.h"

namespace Zentara {
namespace {

// Each test starts in English, with the flags that the scenes share across a scene change as a new process has them.
class FreshAppState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        LanguageState::language = "en";
        CommonGlobals::CurrentName = {};
        CommonGlobals::currentObjectInfo = nullptr;
        CommonGlobals::duringTutorial = false;
        CommonGlobals::firstTime = true;
        CommonGlobals::firstOpen = true;
        CommonGlobals::sendOnce = false;
        CommonGlobals::toldSavesUnkept = false;
    }
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshAppState);
    return true;
}();

}  // namespace
}  // namespace Zentara
