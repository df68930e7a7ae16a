#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {
class LogSink;
}

namespace native {

class Mailbox;

/// Does slow work, one job at a time and in order, and reports on the main thread.
class Worker {
public:
    /// Fails by throwing.
    using Job = std::function<void()>;
    /// Given what the job threw, or null.
    using Done = std::function<void(const std::exception* failure)>;

    virtual ~Worker() = default;
    virtual void run(Job job, Done done) = 0;

protected:
    /// Runs the job here and now, and posts its outcome.
    static void perform(const Job& job, Done done, Mailbox& mailbox);
};

/// For jobs whose outcome nobody waits for: logs a failure as "`what`: reason".
Worker::Done logFailure(engine::LogSink& log, std::string what);

/// Works on a thread of its own. Its destructor finishes every job, so that nothing saved is lost on exit.
class ThreadWorker final : public Worker {
public:
    explicit ThreadWorker(Mailbox& mailbox);
    void run(Job job, Done done) override;

private:
    struct Task {
        Job job;
        Done done;
    };

    void work(const std::stop_token& stop);

    Mailbox& mailbox_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Task> tasks_;
    std::jthread thread_;
};

/// Works inside the call, for runs that must repeat exactly.
class InlineWorker final : public Worker {
public:
    explicit InlineWorker(Mailbox& mailbox) : mailbox_(mailbox) {}
    void run(Job job, Done done) override { perform(job, std::move(done), mailbox_); }

private:
    Mailbox& mailbox_;
};

}  // namespace native
