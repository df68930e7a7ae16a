#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Time.h"

namespace native {

/// Carries calls to a later frame of the main thread.
class Mailbox {
public:
    using Call = std::function<void()>;

    /// From any thread. The delay counts on the frame clock, from the last poll.
    void post(Call call, engine::Seconds delay = {});
    /// Runs the calls that are due, in the order they were posted. What they post waits for the next poll.
    void poll(engine::Seconds now);

private:
    struct Letter {
        engine::Seconds due;
        Call call;
    };

    std::vector<Letter> takeDue(engine::Seconds now);

    std::mutex mutex_;
    std::vector<Letter> letters_;
    engine::Seconds now_{};
};

}  // namespace native
