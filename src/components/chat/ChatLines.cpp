/*
 * Gathers chat rows in a queue and moves them to the model in batches, with a pause of 200 ms
 * after each. `add()` shows the queue at once if no pause is running; otherwise the timer does so
 * when it ends.
 */
#include "components/chat/ChatLines.h"

namespace {

constexpr int maxLines = 201;
constexpr auto pauseBetweenUpdates = 200ms;

} // namespace

void ChatLines::add(const Value &line)
{
    ChannelChatListRenderer row = ChannelChatListRenderer::of(line);
    if (row.sendMsg.isEmpty())
        return;
    if (m_waitingRows.size() == maxLines)
        m_waitingRows.pop_front();
    m_waitingRows.push_back(std::move(row));
    if (!m_pause.isRunning())
        showWaitingRows();
}

void ChatLines::clear()
{
    m_pause.stop();
    m_waitingRows.clear();
    m_model.reset();
}

void ChatLines::showWaitingRows()
{
    // The pause is not started again here, so after a quiet spell the next line shows immediately.
    if (m_waitingRows.empty())
        return;
    // Makes room first: with 200 rows shown and 5 waiting, 200 + 5 - 201 = 4 old rows go.
    m_model.remove(0, m_model.count() + int(m_waitingRows.size()) - maxLines);
    m_model.insert(m_model.count(),
                   {std::move_iterator(m_waitingRows.begin()), std::move_iterator(m_waitingRows.end())});
    m_waitingRows.clear();
    m_pause.startOnce(pauseBetweenUpdates);
    refreshScroller();
}

void ChatLines::viewResized()
{
    // The rows have yet to wrap for the new size.
    QMetaObject::invokeMethod(this, &ChatLines::refreshScroller, Qt::QueuedConnection);
}

void ChatLines::refreshScroller()
{
    if (m_scroll_on)
        return;
    ++m_scrollRequests;
    emit scrollRequested();
}
