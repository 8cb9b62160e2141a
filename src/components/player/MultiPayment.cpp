/*
 * Charges the viewer through the sponsorship service, once on start and then by a repeating timer,
 * and adds up what was accepted. A refusal stops the timer, while a null answer changes nothing
 * and leaves the next tick to try again.
 */
#include "components/player/MultiPayment.h"

#include "services/Sponsorship.h"

namespace {

constexpr Milliseconds paymentInterval = 30s;

} // namespace

MultiPayment::MultiPayment(ChannelRef channel)
    : m_channel(std::move(channel))
{
}

void MultiPayment::start()
{
    pay();
    // A timer that runs already keeps its beat when the partner's stream starts again.
    if (!m_isStopped && !m_deductTimer.isRunning())
        m_deductTimer.startRepeating(paymentInterval);
}

void MultiPayment::stop()
{
    m_isStopped = true;
    m_deductTimer.stop();
}

void MultiPayment::pay()
{
    Sponsorship::pay(m_channel->idx, m_channel->needCoin, {this, &MultiPayment::answered});
}

void MultiPayment::answered(const Value &answer)
{
    if (APIService::isSuccess(answer)) {
        m_useMoney += m_channel->needCoin;
    } else if (!answer.isNull()) {
        stop();
        if (Sponsorship::lacksHearts(answer))
            emit heartsRanOut();
    }
}
