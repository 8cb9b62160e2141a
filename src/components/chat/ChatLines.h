#pragma once

#include "components/list/ChannelChatListRenderer.h"
#include "platform/core/Timer.h"
#include "platform/ui/RowModel.h"

#include <deque>

/// The latest lines of the chat. One line shows at once; those that follow closely show together a moment
/// later, so that a flood redraws the list only a few times a second.
class ChatLines : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Rows *model READ model CONSTANT)
    /// Grows each time the view is to move to the last line.
    Q_PROPERTY(int scrollRequests MEMBER m_scrollRequests NOTIFY scrollRequested)

public:
    /// A line with nothing to say makes no row.
    void add(const Value &line);
    void clear();

    Rows *model() { return &m_model; }
    const std::vector<ChannelChatListRenderer> &rows() const { return m_model.rows(); }

    /// While a finger is on the list, new lines do not move it.
    Q_INVOKABLE void setHeld(bool isHeld) { m_scroll_on = isHeld; }
    Q_INVOKABLE void viewResized();

signals:
    void scrollRequested();

private:
    void showWaitingRows();
    void refreshScroller();

    RowModel<ChannelChatListRenderer> m_model;
    std::deque<ChannelChatListRenderer> m_waitingRows;
    Timer m_pause{[this] { showWaitingRows(); }};
    bool m_scroll_on = false;
    int m_scrollRequests = 0;
};
