#pragma once

#include <string_view>

namespace engine {

/// Where log entries go. Called on the main thread only, one whole entry at a time.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(std::string_view entry) = 0;
};

}  // namespace engine
