#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that runs tasks in turn, started by the first. Its end waits for the running task and drops the rest.
class Worker {
public:
    using Task = std::function<void()>;

    /// Whether a frame may wait for its tasks.
    enum class Kind {
        awaited,
        /// Work ahead of need, such as decoding pictures before they show. Where the platform allows, it runs at a
        /// lower priority than the frame's threads, and yields the cores to a frame that is being drawn. Nothing that
        /// a frame waits for may then be held by one of its tasks.
        ahead,
    };

    explicit Worker(Kind kind = Kind::awaited) : kind_(kind) {}

    void post(Task task) { enqueue(tasks_, std::move(task)); }
    /// For a task that any other may overtake.
    void postForIdleTime(Task task) { enqueue(idleTasks_, std::move(task)); }

private:
    void enqueue(std::deque<Task>& queue, Task task);
    /// Waits for a task; an empty one means stop.
    Task take(const std::stop_token& stop);

    const Kind kind_;
    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<Task> tasks_;
    std::deque<Task> idleTasks_;
    std::jthread thread_;
};

}  // namespace engine
