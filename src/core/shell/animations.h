#pragma once

#include "core/records/prelude.h"
#include "engine/ui/text.h"

namespace Zentara {

// A label that lights up when it changes and then fades away.
class TextFadeOut : public Component {
public:
    float fadeOutTime = 8;  // seconds
    Color originalColor = Colors::Yellow;
    Ref<Text> text;

    void FadeOut();

private:
    Task Fade();

    TaskHandle fadeTask;
};

// Turns its rectangle for as long as it is shown.
class LoadingAnimation : public Component {
public:
    float rotateSpeed = 200;  // degrees a second

protected:
    void OnFrame() override;
};

}  // namespace Zentara
