#include <cstdint>
#include <future>

#include <gtest/gtest.h>

#include "engine/core/Worker.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

#if defined(__linux__)
struct Scheduling {
    int niceness = 0;
    /// How long the thread may run before another of its priority may take the core; none where the system does not
    /// tell.
    std::uint64_t turnNs = 0;
};

Scheduling schedulingOfThisThread() {
    Scheduling scheduling{.niceness = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()))};
    // As the kernel lays it out.
    struct {
        std::uint32_t size, policy;
        std::uint64_t flags;
        std::int32_t niceness;
        std::uint32_t priority;
        std::uint64_t runtimeNs, deadlineNs, periodNs;
    } attributes{};
    if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0U) == 0)
        scheduling.turnNs = attributes.runtimeNs;
    return scheduling;
}

// Work ahead of need runs below the frame's threads, in turns of the system's own length; the thread that posts it
// keeps its priority, as does a worker that a frame may wait for.
TEST(WorkerTest, WorkAheadRunsBelowTheThreadsThatPostIt) {
    const Scheduling frame = schedulingOfThisThread();
    if (frame.niceness >= 19) GTEST_SKIP() << "already at the lowest priority";
    const auto schedulingOf = [](Worker::Kind kind) {
        Worker worker{kind};
        std::promise<Scheduling> scheduling;
        worker.post([&] { scheduling.set_value(schedulingOfThisThread()); });
        return scheduling.get_future().get();
    };
    const Scheduling ahead = schedulingOf(Worker::Kind::ahead);
    const Scheduling awaited = schedulingOf(Worker::Kind::awaited);
    EXPECT_GT(ahead.niceness, frame.niceness);
    EXPECT_EQ(awaited.niceness, frame.niceness);
    EXPECT_EQ(schedulingOfThisThread().niceness, frame.niceness);
    EXPECT_EQ(ahead.turnNs, frame.turnNs);
    EXPECT_EQ(awaited.turnNs, frame.turnNs);
}
#endif

}  // namespace
}  // namespace engine
