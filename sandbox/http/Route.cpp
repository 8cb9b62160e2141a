/*
 * Answers the requests of one route, normally through its own handler, and lets a caller script
 * other answers. serve records the request, takes the first one-time handler or else the standing
 * one, and queues the finished answer, which goes out at once unless the route is holding. The
 * original handler is kept apart from the standing one, so restore can bring it back.
 */
#include "sandbox/http/Route.h"

namespace sandbox {

namespace {

constexpr size_t rememberedRequests = 10'000;

Route::Handler always(Answer answer)
{
    return [answer = std::move(answer)](const Request &) { return answer; };
}

Route::Handler always(const Value &record)
{
    return [record](const Request &request) {
        // Worked out for each request, as the key is the requester's. A record with its own
        // sessKey goes out unchanged, and so does a value that is not a record.
        const bool needsKey = record.isRecord() && !record.contains("sessKey");
        return Answer{Json::write(needsKey ? record.with({{"sessKey", sessionKeyOf(request)}}) : record)};
    };
}

} // namespace

Route::Route(Handler handler)
    : m_handler(std::move(handler))
    , m_standingHandler(m_handler)
{
}

Value Route::lastFields() const
{
    return m_requests.empty() ? Value() : m_requests.back().fields;
}

void Route::answerNext(Answer answer)
{
    m_nextHandlers.push_back(always(std::move(answer)));
}

void Route::answerAll(Answer answer)
{
    m_standingHandler = always(std::move(answer));
}

void Route::answerNextWith(const Value &record)
{
    m_nextHandlers.push_back(always(record));
}

void Route::answerAllWith(const Value &record)
{
    m_standingHandler = always(record);
}

void Route::refuseNext(const QString &message, const QString &code)
{
    answerNextWith(Value::record({
        {"successYN", "N"},
        {"message", message},
        {"return", code.isEmpty() ? Value() : Value::record({{"code", code}})},
    }));
}

void Route::amendAll(std::function<void(Value &)> amendment)
{
    // The body is parsed and written anew, so its layout may change even if the amendment does
    // nothing.
    amendAllBytes([amendment = std::move(amendment)](QByteArray &body) {
        Value record = Json::parse(body);
        amendment(record);
        body = Json::write(record);
    });
}

void Route::amendAllBytes(std::function<void(QByteArray &)> amendment)
{
    // Calls the original handler, not the standing one, so a second amendment replaces the first
    // and does not add to it; trickleAll replaces it too. The lambda holds this, so the Route has
    // to stay where it is in memory.
    m_standingHandler = [this, amendment = std::move(amendment)](const Request &request) {
        Answer answer = m_handler(request);
        amendment(answer.body);
        return answer;
    };
}

void Route::dropNext()
{
    answerNext({.delivery = Answer::Delivery::None});
}

void Route::dropAll()
{
    answerAll({.delivery = Answer::Delivery::None});
}

void Route::trickleAll()
{
    m_standingHandler = [this](const Request &request) {
        Answer answer = m_handler(request);
        answer.delivery = Answer::Delivery::Trickle;
        return answer;
    };
}

void Route::hold()
{
    m_isHolding = true;
}

void Route::releaseOne(int place)
{
    // Places move up after each release: with A, B and C held, releasing place 1 answers B, and
    // place 1 is then C.
    m_held.at(place)();
    m_held.erase(m_held.begin() + place);
}

void Route::release()
{
    m_isHolding = false;
    while (!m_held.empty())
        releaseOne();
}

void Route::restore()
{
    m_nextHandlers.clear();
    m_standingHandler = m_handler;
    // Held answers were worked out when their requests came, so they go out as they were scripted
    // then. The remembered requests stay.
    release();
}

void Route::serve(const Request &request, Reply reply)
{
    // Drops the oldest before adding, so the memory of requests stays at 10,000 at most.
    if (m_requests.size() == rememberedRequests)
        m_requests.pop_front();
    m_requests.push_back(request);

    // A copy, so the running handler stays alive even if the standing one is replaced meanwhile.
    Handler handler = m_standingHandler;
    if (!m_nextHandlers.empty()) {
        handler = std::move(m_nextHandlers.front());
        m_nextHandlers.pop_front();
    }
    // The handler runs now, even while holding; only the sending waits. Later changes to the route
    // do not reach this answer.
    m_held.push_back(std::bind_front(std::move(reply), handler(request)));
    if (!m_isHolding)
        release();
}

QString sessionKeyOf(const Request &request)
{
    // A sessKey field wins over the cookie, even when it is empty.
    return request.fields.contains("sessKey") ? request.fields["sessKey"].toText() : request.cookie;
}

} // namespace sandbox
