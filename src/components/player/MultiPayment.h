#pragma once

#include "channel/ChannelInfo.h"
#include "platform/core/Timer.h"

/// What a 1:1 viewer pays: the channel's price at once, and again every half minute.
class MultiPayment : public QObject
{
    Q_OBJECT

public:
    explicit MultiPayment(ChannelRef channel);

    /// After `stop()` or a refusal it pays just once.
    void start();
    void stop();
    /// The hearts of the accepted payments.
    int useMoney() const { return m_useMoney; }

signals:
    void heartsRanOut();

private:
    void pay();
    void answered(const Value &answer);

    const ChannelRef m_channel;
    int m_useMoney = 0;
    bool m_isStopped = false;
    Timer m_deductTimer{[this] { pay(); }};
};
