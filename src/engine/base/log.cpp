#include "engine/base/log.h"

#include <cstdio>
#include <utility>

#include "engine/base/utf8.h"

namespace Engine {
namespace {

LogSink currentSink;

}  // namespace

// A line may hold what a server sent, and the terminal that shows the log would obey its control characters.
void Log(std::string_view text) {
    const std::string line = Printable(text);
    if (currentSink) return currentSink(line);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

LogRedirect::LogRedirect(LogSink sink) : previous_(std::exchange(currentSink, std::move(sink))) {}

LogRedirect::~LogRedirect() {
    currentSink = std::move(previous_);
}

}  // namespace Engine
