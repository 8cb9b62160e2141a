#pragma once

#include "sandbox/http/Exchange.h"

#include <deque>

namespace sandbox {

/// One address of the service: what it has received, and a test's ways to meddle with its answers.
/// A request whose answer is replaced or dropped changes nothing in the world.
class Route
{
public:
    using Handler = std::function<Answer(const Request &)>;

    explicit Route(Handler handler);
    Route(const Route &) = delete;

    const std::deque<Request> &requests() const { return m_requests; }
    int count() const { return int(m_requests.size()); }
    /// The fields of the latest request; null before the first.
    Value lastFields() const;

    // A record goes out as JSON, with the asker's session key unless it has a `sessKey`. Bytes go as they
    // are: `answerNext({.body = "<html>", .status = 500})`. Several calls for the next answer queue up.
    void answerNext(Answer answer);
    void answerAll(Answer answer);
    void answerNextWith(const Value &record);
    void answerAllWith(const Value &record);
    /// Refuses the next request with a message and, if one is given, a refusal code.
    void refuseNext(const QString &message, const QString &code = {});
    /// Lets the service answer, and changes each answer's record before it goes out.
    void amendAll(std::function<void(Value &answer)> amendment);
    /// Likewise with the bytes of each answer, which need not stay JSON or UTF-8.
    void amendAllBytes(std::function<void(QByteArray &body)> amendment);

    // Both cut the connection without a byte: a transport fault with the status 0. Qt repeats a request
    // without a body that ends so, and only `dropAll` makes that one fail.
    void dropNext();
    void dropAll();

    /// Lets the service answer, and sends each answer a byte a second.
    void trickleAll();

    /// From now on requests are carried out, but their answers wait.
    void hold();
    int heldCount() const { return int(m_held.size()); }
    /// Sends one waiting answer, by its place among them, and keeps holding.
    void releaseOne(int place = 0);
    /// Sends all waiting answers and stops holding.
    void release();

    /// Ends all meddling.
    void restore();

    void serve(const Request &request, Reply reply);

private:
    Handler m_handler;
    std::deque<Request> m_requests;
    std::deque<Handler> m_nextHandlers;
    Handler m_standingHandler;
    std::deque<std::function<void()>> m_held;
    bool m_isHolding = false;
};

/// The session key that a request names: in its fields, or else by its cookie.
QString sessionKeyOf(const Request &request);

} // namespace sandbox
