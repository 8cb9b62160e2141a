#include "platform/rtmp/RtmpAttempt.h"

#include "platform/rtmp/RtmpStatus.h"

namespace {

constexpr quint16 defaultPort = 1935;
constexpr qint32 connectTransaction = 1;
constexpr Milliseconds connectPatience = 15s;
constexpr Milliseconds callPatience = 30s;

Value callFailure()
{
    return Value::record({{"level", "error"}, {"code", QString(RtmpStatus::callFailed)}});
}

Value connectProperties(const QString &address, const QUrl &url)
{
    // Bit sets, by which some servers decide what they may send.
    constexpr int allAudioCodecs = 0x0FFF;
    constexpr int allVideoCodecs = 0x00FF;
    const QString app = url.path().mid(1) + (url.hasQuery() ? '?' + url.query() : "");
    return Value::record({{"app", app},
                          {"tcUrl", address},
                          {"fpad", false},
                          {"audioCodecs", allAudioCodecs},
                          {"videoCodecs", allVideoCodecs},
                          {"objectEncoding", 0}});
}

} // namespace

RtmpAttempt::RtmpAttempt(const QString &address, std::vector<Value> arguments, QObject *owner)
    : QObject(owner)
    , m_url(address)
    , m_lastTransaction(connectTransaction)
{
    connect(&m_link, &RtmpLink::messageReceived, this, &RtmpAttempt::receive);
    connect(&m_link, &RtmpLink::bytesSent, this, &RtmpAttempt::bytesSent);
    connect(&m_link, &RtmpLink::closed, this, &RtmpAttempt::finish);
    const RtmpCommand command{"connect", std::move(arguments), connectTransaction,
                              connectProperties(address, m_url)};
    m_link.send(command.toMessage());
}

void RtmpAttempt::start()
{
    if (m_url.scheme() != "rtmp" || m_url.host().isEmpty()) {
        abort();
        return;
    }
    m_connectDeadline.startOnce(connectPatience);
    m_link.connectToHost(m_url.host(), m_url.port(defaultPort));
}

void RtmpAttempt::close()
{
    m_state = State::Closing;
    m_hasFailed = false;
    m_connectDeadline.stop();
    m_link.close();
}

void RtmpAttempt::abort()
{
    m_link.abort();
}

void RtmpAttempt::send(const RtmpMessage &message)
{
    if (m_state == State::Connecting)
        m_waiting.push_back(message);
    else
        m_link.send(message);
}

void RtmpAttempt::call(const QString &method, std::vector<Value> arguments, Responder responder)
{
    if (isClosing())
        return refuse(parent(), responder);
    RtmpCommand command{method, std::move(arguments)};
    if (responder.result || responder.fault) {
        const qint32 transaction = command.transaction = ++m_lastTransaction;
        auto deadline = std::make_unique<Timer>([this, transaction] { giveUp(transaction); });
        deadline->startOnce(callPatience);
        m_openCalls[transaction] = {std::move(responder), std::move(deadline)};
    }
    send(command.toMessage());
}

void RtmpAttempt::refuse(QObject *owner, const Responder &responder)
{
    if (!responder.fault)
        return;
    const auto tell = [owner, fault = responder.fault] {
        if (!owner->signalsBlocked())
            fault(callFailure());
    };
    QMetaObject::invokeMethod(owner, tell, Qt::QueuedConnection);
}

void RtmpAttempt::receive(const RtmpMessage &message)
{
    if (message.type != RtmpMessage::Type::Command)
        emit messageReceived(message);
    else if (const auto command = RtmpCommand::parse(message.body))
        receiveCommand(*command, message.streamId);
    else
        abort();
}

void RtmpAttempt::receiveCommand(const RtmpCommand &command, quint32 streamId)
{
    const Value info = command.argument(0);
    const QString code = info["code"].toText();
    const bool isResult = command.name == "_result";
    if (isResult || command.name == "_error") {
        if (m_state != State::Connecting || command.transaction != connectTransaction)
            answer(command.transaction, isResult ? &Responder::result : &Responder::fault, info);
        else if (isResult && info["level"] != "error" && code != RtmpStatus::connectRejected)
            beAdmitted();
        else
            beRejected(code);
    } else if (command.name == "onStatus" && !code.isEmpty()) {
        if (streamId == 0)
            receiveStatus(code);
        else
            emit streamStatusReported(streamId, code);
    } else if (command.name == "close") {
        m_link.close();
    }
}

void RtmpAttempt::receiveStatus(const QString &code)
{
    if (code == RtmpStatus::connectRejected)
        beRejected(code);
    else if (code == RtmpStatus::connectClosed || code == RtmpStatus::connectFailed)
        m_link.close();
    else if (code != RtmpStatus::connectSuccess)
        emit statusReported(code);
    else if (m_state == State::Connecting)
        beAdmitted();
}

void RtmpAttempt::beAdmitted()
{
    m_state = State::Connected;
    m_connectDeadline.stop();
    for (const RtmpMessage &message : std::exchange(m_waiting, {}))
        m_link.send(message);
    emit statusReported(RtmpStatus::connectSuccess);
}

void RtmpAttempt::beRejected(const QString &code)
{
    close();
    const QPointer self(this);
    const bool isServersOwn = !code.isEmpty() && code != RtmpStatus::connectRejected
                              && code != RtmpStatus::connectFailed && code != RtmpStatus::connectClosed;
    if (isServersOwn)
        emit statusReported(code);
    if (self)
        emit statusReported(RtmpStatus::connectRejected);
}

void RtmpAttempt::answer(qint32 transaction, Callback<const Value &> Responder::*outcome, const Value &value)
{
    const auto call = m_openCalls.extract(transaction);
    if (call && !parent()->signalsBlocked())
        (call.mapped().responder.*outcome)(value);
}

void RtmpAttempt::giveUp(qint32 transaction)
{
    answer(transaction, &Responder::fault, callFailure());
}

void RtmpAttempt::finish()
{
    m_hasFailed = std::exchange(m_state, State::Closing) == State::Connecting;
    m_connectDeadline.stop();
    const QPointer self(this);
    emit linkClosed();
    while (self && !m_openCalls.empty())
        giveUp(m_openCalls.begin()->first);
    if (!self)
        return;
    deleteLater();
    emit finished(m_hasFailed ? RtmpStatus::connectFailed : RtmpStatus::connectClosed);
}
