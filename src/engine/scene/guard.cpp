/*
 * Keeps the process-wide tally of caught errors, and counts each one before logging it.
 */
#include "engine/scene/guard.h"

#include "engine/base/log.h"

namespace Engine {

CaughtErrors& Caught() {
    static CaughtErrors errors;
    return errors;
}

void ReportCaughtError(const std::exception& error) {
    ++Caught().count;
    Caught().last = error.what();
    Log("Caught error: " + Caught().last);
}

}  // namespace Engine
