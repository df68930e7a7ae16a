#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Time.h"

namespace native {

struct FetchResult {
    /// None when the fetch failed.
    std::optional<std::string> bytes;
    /// Why it failed. Never quotes the address, which may identify a person.
    std::string error;
};

struct FetchRequest {
    std::string url;
    /// The longest wait for the connection, and after that the longest silence.
    engine::Seconds timeout{15};
    std::size_t maxBytes = std::size_t{256} << 20;

    /// Optional. Percentages only rise.
    std::function<void(int percent)> onProgress;
    std::function<void(FetchResult)> onDone;
};

/// Gets the bytes behind an http or https address. Callbacks come on the main thread, on a later frame.
class Fetcher {
public:
    virtual ~Fetcher() = default;
    virtual void fetch(FetchRequest request) = 0;
};

}  // namespace native
