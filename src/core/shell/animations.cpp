/*
 * Fades a changed label out and keeps a loading symbol turning, both by elapsed time rather than
 * by frame count.
 */
#include "core/shell/animations.h"

#include <cmath>

#include "engine/scene/clock.h"

namespace Zentara {

void TextFadeOut::FadeOut() {
    text->color = originalColor;
    // Stopping the earlier fade keeps two tasks from writing the same colour when the label
    // changes again quickly.
    fadeTask.Stop();
    if (text->IsActive()) fadeTask = StartTask(Fade());
}

Task TextFadeOut::Fade() {
    for (float t = 0.01f; t < fadeOutTime; t += Time().delta) {
        text->color = Lerp(originalColor, Colors::Clear, t / fadeOutTime);
        co_await NextFrame{};
    }
}

void LoadingAnimation::OnFrame() {
    float& rotation = RectOf(*this).rotation;
    // The remainder keeps the angle below a full turn, so it does not lose precision as it grows.
    rotation = std::fmod(rotation + rotateSpeed * Time().delta, 360.0f);
}

}  // namespace Zentara
