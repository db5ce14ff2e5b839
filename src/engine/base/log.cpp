#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace Engine {
namespace {

LogSink currentSink;

}  // namespace

void Log(std::string_view line) {
    if (currentSink) return currentSink(line);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

LogRedirect::LogRedirect(LogSink sink) : previous_(std::exchange(currentSink, std::move(sink))) {}

LogRedirect::~LogRedirect() {
    currentSink = std::move(previous_);
}

}  // namespace Engine
