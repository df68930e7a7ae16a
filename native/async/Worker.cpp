/*
 * Runs jobs in order and sends each outcome through the mailbox, so that `done` is called by
 * whoever polls and not on the worker's thread.
 */
#include "native/async/Worker.h"

#include <fmt/format.h>

#include "engine/core/LogSink.h"
#include "native/async/Mailbox.h"

namespace native {

void Worker::perform(const Job& job, Done done, Mailbox& mailbox) {
    std::exception_ptr thrown;
    try {
        job();
    } catch (const std::exception&) {
        thrown = std::current_exception();
    }
    mailbox.post([thrown = std::move(thrown), done = std::move(done)] {
        if (!thrown) return done(nullptr);
        // Thrown again just to reach it as a `std::exception`. The pointer is good only during the
        // call to `done`.
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception& failure) {
            done(&failure);
        }
    });
}

Worker::Done logFailure(engine::LogSink& log, std::string what) {
    return [&log, what = std::move(what)](const std::exception* failure) {
        if (failure) log.write(fmt::format("{}: {}", what, failure->what()));
    };
}

// `thread_` is the last member, so the lock and the queue exist before `work` starts and outlast
// it.
ThreadWorker::ThreadWorker(Mailbox& mailbox)
    : mailbox_(mailbox), thread_([this](const std::stop_token& stop) { work(stop); }) {}

void ThreadWorker::run(Job job, Done done) {
    const std::scoped_lock lock{mutex_};
    tasks_.push_back({std::move(job), std::move(done)});
    wake_.notify_one();
}

void ThreadWorker::work(const std::stop_token& stop) {
    std::unique_lock lock{mutex_};
    // After a stop request the wait still gives true while tasks are left, so the queue is emptied
    // before the thread ends.
    while (wake_.wait(lock, stop, [this] { return !tasks_.empty(); })) {
        Task task = std::move(tasks_.front());
        tasks_.pop_front();
        // Unlocked during the job, so that `run` need not wait for it.
        lock.unlock();
        perform(task.job, std::move(task.done), mailbox_);
        lock.lock();
    }
}

}  // namespace native
