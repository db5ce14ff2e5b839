#pragma once

#include <exception>
#include <string>
#include <utility>

namespace Engine {

// Logs an error that a callback or a task threw, and counts it.
void ReportCaughtError(const std::exception& error);

// The tally of such errors in this process. The app goes on after them; tests fail on any.
struct CaughtErrors {
    int count = 0;
    std::string last;
};
CaughtErrors& Caught();

// Runs a callback so that its failure does not end the frame.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
    } catch (const std::exception& error) {
        ReportCaughtError(error);
    }
}

}  // namespace Engine
