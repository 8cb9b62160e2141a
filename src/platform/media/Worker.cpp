#include "platform/media/Worker.h"

namespace {

template<typename Item>
Item takeFirst(std::deque<Item> &items)
{
    Item first = std::move(items.front());
    items.pop_front();
    return first;
}

} // namespace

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
    lock.unlock();
    --m_pendingCount;
    completion();
}
