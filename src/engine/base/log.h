#pragma once

#include <functional>
#include <string_view>

namespace Engine {

using LogSink = std::function<void(std::string_view line)>;

// Writes one line to the app's only log channel: standard error, unless a LogRedirect is alive. What cannot be
// printed is written as an escape (Printable).
void Log(std::string_view text);

// Sends the log to a sink for as long as it lives.
class LogRedirect {
public:
    explicit LogRedirect(LogSink sink);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    LogSink previous_;
};

}  // namespace Engine
