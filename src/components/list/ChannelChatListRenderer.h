#pragma once

#include "components/chat/ChatName.h"

/// A line of the chat: somebody's message under his name, a heart payment or a notice.
struct ChannelChatListRenderer : ChatName {
    Q_GADGET
    Q_PROPERTY(QString action MEMBER action)
    Q_PROPERTY(QString sendMsg MEMBER sendMsg)
    Q_PROPERTY(QColor chatColor MEMBER chatColor)

public:
    /// A line that has nothing to say gives an empty `sendMsg`.
    static ChannelChatListRenderer of(const Value &line);

    QString action;
    QString sendMsg;
    /// The colour of `sendMsg`.
    QColor chatColor = Qt::white;
};
