/*
 * Runs each worker's jobs in order on a pooled thread and brings their results back through the
 * event loop. `enqueue()` queues a job, `work()` runs it and stores its completion, and one posted
 * `completeOne()` call takes out each completion, so the two pair off in order. `m_mutex` guards
 * both queues, but `m_pendingCount` has no lock, so `run()` belongs on the thread that made the
 * worker.
 */
#include "platform/media/Worker.h"

namespace {

template<typename Item>
Item takeFirst(std::deque<Item> &items)
{
    Item first = std::move(items.front());
    items.pop_front();
    return first;
}

/// Threads that outlive the tasks that they run, each task taking a waiting thread or else a new one.
class ThreadPool
{
public:
    /// Never destroyed, as its threads wait on it until the process ends.
    static ThreadPool &shared()
    {
        static auto *const pool = new ThreadPool;
        return *pool;
    }

    std::future<void> run(std::function<void()> task)
    {
        std::packaged_task<void()> packaged(std::move(task));
        std::future<void> finished = packaged.get_future();
        const std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(packaged));
        // A notified thread still counts as waiting until it wakes. With one waiting and two tasks
        // queued, 2 > 1 starts another thread, so no task is left behind a long one.
        if (std::ssize(m_tasks) > m_waitingCount)
            std::thread(&ThreadPool::serve, this).detach();
        else
            m_hasTasks.notify_one();
        return finished;
    }

private:
    void serve()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (m_tasks.empty()) {
                ++m_waitingCount;
                m_hasTasks.wait(lock, [this] { return !m_tasks.empty(); });
                --m_waitingCount;
            }
            std::packaged_task<void()> task = takeFirst(m_tasks);
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_hasTasks;
    std::deque<std::packaged_task<void()>> m_tasks;
    int m_waitingCount = 0;
};

} // namespace

Worker::Worker()
    : m_finished(ThreadPool::shared().run([this, stop = m_stop.get_token()] { work(stop); }))
{
}

Worker::~Worker()
{
    m_stop.request_stop();
    m_finished.wait();
}

void Worker::enqueue(std::function<Completion()> job)
{
    ++m_pendingCount;
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_hasJobs.notify_one();
}

void Worker::work(std::stop_token stop)
{
    std::unique_lock lock(m_mutex);
    // The wait still returns true after a stop if jobs are left, so the second check is what drops
    // them.
    while (m_hasJobs.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
        const auto job = takeFirst(m_jobs);
        lock.unlock();
        Completion completion = job();
        lock.lock();
        m_completions.push_back(std::move(completion));
        QMetaObject::invokeMethod(
            &m_receiver, [this] { completeOne(); }, Qt::QueuedConnection);
    }
}

void Worker::completeOne()
{
    std::unique_lock lock(m_mutex);
    const Completion completion = takeFirst(m_completions);
    // Unlocked first, because the completion may call `run()`, which takes the same mutex.
    lock.unlock();
    --m_pendingCount;
    completion();
}
