#include "engine/core/Worker.h"

#include <cstdint>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

/// Below the frame's threads, which the scheduler then runs first on a busy core; far enough above the lowest that the
/// work ahead still gets a fair share of a core that others load.
constexpr int kAheadNiceness = 10;
/// A turn far shorter than the system's own, some milliseconds: a frame's thread that wakes on a core where work ahead
/// runs then has the core at once, rather than at the end of the work's turn. The share of the core stays the
/// niceness's.
constexpr std::uint64_t kAheadTurnNs = 100'000;

#if defined(__linux__)
/// What the system call takes, as the kernel lays it out; the C library has no name for it.
struct SchedulingAttributes {
    std::uint32_t size = sizeof(SchedulingAttributes);
    std::uint32_t policy = SCHED_OTHER;
    std::uint64_t flags = 0;
    std::int32_t niceness = 0;
    std::uint32_t priority = 0;
    std::uint64_t runtimeNs = 0, deadlineNs = 0, periodNs = 0;
};
#endif

/// Names the thread, for the tools that show threads, and lowers its priority where it works ahead of need.
void startAs(Worker::Kind kind) {
#if defined(__linux__)
    const bool isAhead = kind == Worker::Kind::ahead;
    pthread_setname_np(pthread_self(), isAhead ? "valtoria-ahead" : "valtoria-worker");
    if (isAhead) {
        // On this platform the niceness is each thread's own. A system that cannot shorten the turn keeps the
        // niceness alone.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kAheadNiceness);
        const SchedulingAttributes attributes{.niceness = kAheadNiceness, .runtimeNs = kAheadTurnNs};
        syscall(SYS_sched_setattr, 0, &attributes, 0U);
    }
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
