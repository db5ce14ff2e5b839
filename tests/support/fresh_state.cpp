#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/scene/clock.h"

namespace Engine {
namespace {

// Each test starts on the screen, input, device and clock of a new process, whatever the test before it left there.
class FreshState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Screen() = {};
        Input() = {};
        Device() = {};
        Time() = {};
    }
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    return true;
}();

}  // namespace
}  // namespace Engine
