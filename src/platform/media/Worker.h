#pragma once

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// A thread that runs jobs in order and hands each result back to the application thread.
/// Its destructor waits for the job under way and drops the rest, so declare it after what its jobs use.
class Worker
{
public:
    /// Runs `job` on the worker, then `done` with its result from the event loop.
    template<typename Job, typename Done>
    void run(Job job, Done done)
    {
        enqueue([job = std::move(job), done = std::move(done)]() -> Completion {
            return [result = job(), done]() mutable { done(std::move(result)); };
        });
    }

    /// The jobs whose results have not yet been handed back.
    int pendingCount() const { return m_pendingCount; }

private:
    using Completion = std::function<void()>;

    void enqueue(std::function<Completion()> job);
    void work(std::stop_token stop);
    void completeOne();

    int m_pendingCount = 0;
    QObject m_receiver;
    std::mutex m_mutex;
    std::condition_variable_any m_hasJobs;
    std::deque<std::function<Completion()>> m_jobs;
    std::deque<Completion> m_completions;
    std::jthread m_thread{std::bind_front(&Worker::work, this)};
};
