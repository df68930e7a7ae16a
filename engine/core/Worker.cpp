#include "engine/core/Worker.h"

#if defined(__linux__)
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

/// Below the frame's threads, which the scheduler then runs first on a busy core; far enough above the lowest that the
/// work ahead still gets a fair share of a core that others load. Its turns are the system's own length: given turns
/// of a tenth of a millisecond, the work ahead held the cores of rasteriser threads that woke beside it for up to
/// 7.6 ms, and those kept to their cores waited 10-21 ms for them while they sat idle.
constexpr int kAheadNiceness = 10;

/// Names the thread, for the tools that show threads, and lowers its priority where it works ahead of need.
void startAs(Worker::Kind kind) {
#if defined(__linux__)
    const bool isAhead = kind == Worker::Kind::ahead;
    pthread_setname_np(pthread_self(), isAhead ? "valtoria-ahead" : "valtoria-worker");
    // On this platform the niceness is each thread's own.
    if (isAhead) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kAheadNiceness);
#else
    static_cast<void>(kind);
#endif
}

}  // namespace

void Worker::enqueue(std::deque<Task>& queue, Task task) {
    {
        const std::lock_guard lock{mutex_};
        queue.push_back(std::move(task));
    }
    posted_.notify_one();
    if (thread_.joinable()) return;
    thread_ = std::jthread{[this](const std::stop_token& stop) {
        startAs(kind_);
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
