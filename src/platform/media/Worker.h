#pragma once

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <stop_token>

/// A thread that runs jobs in order and hands each result back to the application thread.
/// Its destructor waits for the job under way and drops the rest, so declare it after what its jobs use.
/// The thread is one that an earlier worker has left, if there is one: each new thread would bring malloc
/// a pool of its own, which keeps the memory that it has once held, so a room after room would pile them up.
class Worker
{
public:
    Worker();
    ~Worker();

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
    std::stop_source m_stop;
    std::future<void> m_finished;
};
