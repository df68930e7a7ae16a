#include "engine/core/Worker.h"

namespace engine {

void Worker::enqueue(std::deque<Task>& queue, Task task) {
    {
        const std::lock_guard lock{mutex_};
        queue.push_back(std::move(task));
    }
    posted_.notify_one();
    if (thread_.joinable()) return;
    thread_ = std::jthread{[this](const std::stop_token& stop) {
        while (const Task task = take(stop)) task();
    }};
}

Worker::Task Worker::take(const std::stop_token& stop) {
    std::unique_lock lock{mutex_};
    posted_.wait(lock, stop, [this] { return !tasks_.empty() || !idleTasks_.empty(); });
    if (stop.stop_requested()) return {};

    auto& queue = tasks_.empty() ? idleTasks_ : tasks_;
    Task task = std::move(queue.front());
    queue.pop_front();
    return task;
}

}  // namespace engine
