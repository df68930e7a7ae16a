#include <future>

#include <gtest/gtest.h>

#include "engine/core/Worker.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

#if defined(__linux__)
int nicenessOfThisThread() {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

// Work ahead of need yields to the frame's threads; the thread that posts it keeps its priority, as does a worker
// that a frame may wait for.
TEST(WorkerTest, WorkAheadRunsBelowTheThreadsThatPostIt) {
    const int frame = nicenessOfThisThread();
    if (frame >= 19) GTEST_SKIP() << "already at the lowest priority";
    const auto nicenessOf = [](Worker::Kind kind) {
        Worker worker{kind};
        std::promise<int> niceness;
        worker.post([&] { niceness.set_value(nicenessOfThisThread()); });
        return niceness.get_future().get();
    };
    EXPECT_GT(nicenessOf(Worker::Kind::ahead), frame);
    EXPECT_EQ(nicenessOf(Worker::Kind::awaited), frame);
    EXPECT_EQ(nicenessOfThisThread(), frame);
}
#endif

}  // namespace
}  // namespace engine
