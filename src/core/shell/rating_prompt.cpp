/*
 * Saves the "rating2" flag as soon as the request is made, while the review itself waits out the
 * delay in a task.
 */
#include "core/shell/rating_prompt.h"

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/store/saves.h"

namespace Zentara {

void RatingPrompt::RequestRating(float seconds) {
    StartTask(Rating(seconds));
    Saves().Save("rating2", true);
}

Task RatingPrompt::Rating(float seconds) {
    co_await Seconds{seconds};
    Log("Requesting rating");
    RequestStoreReview();
}

}  // namespace Zentara
