#include "platform/http/HttpClient.h"
#include "sandbox/Sandbox.h"
#include "support/core/Testing.h"

#include <QImage>

using namespace sandbox;

namespace {

/// A client of its own sandbox that is known by its cookie.
struct Visitor {
    Sandbox service;
    HttpClient http;
    std::deque<HttpResponse> responses;

    HttpClient::Handler collect()
    {
        return {&http, [this](const HttpResponse &response) { responses.push_back(response); }};
    }

    HttpResponse next()
    {
        if (!waitUntil([this] { return !responses.empty(); }))
            return {.status = -1};
        const HttpResponse response = responses.front();
        responses.pop_front();
        return response;
    }

    void send(const QString &path, const Value &fields = Value::record({{"device[type]", "android"}}))
    {
        http.post(service.envUrl() + "api" + path, fields, collect());
    }

    Value ask(const QString &path, std::initializer_list<Value::Entry> parameters = {})
    {
        Value fields = Value::record();
        for (const auto &[name, value] : parameters)
            fields.set("param[" + name + ']', value);
        send(path, fields);
        return Json::parse(next().body);
    }

    Value logIn(const QString &id) { return ask("/auth/login/", {{"id", id}, {"pw", "sandbox"}}); }

    /// "Y", or the refusal code.
    QString deal(const QString &action, const QString &code, Value::Entry extra = {"note", ""})
    {
        const Value answer = ask(code.startsWith('V') ? "/deal/vod/" : "/deal/live/",
                                 {{"action", action}, {"mediaCode", code}, extra});
        return (answer["successYN"] == "Y" ? answer["successYN"] : answer["return"]["code"]).toText();
    }
};

} // namespace

class SandboxSiteTest : public QObject
{
    Q_OBJECT

private slots:
    void aLoginStartsASessionOfItsOwnThatIsKnownByItsCookie()
    {
        Visitor visitor;
        const Value guestKey = visitor.ask("/event/ranking")["sessKey"];
        QCOMPARE(visitor.ask("/user/repository", {{"action", "read"}})["successYN"], "N");
        const Value key = visitor.logIn("caster")["sessKey"];
        QVERIFY(!key.toText().isEmpty() && key != guestKey);
        QCOMPARE(visitor.ask("/user/info/")["sessKey"], key);

        visitor.ask("/user/repository",
                    {{"action", "write"}, {"set][title", "1+1 & 한글"}, {"set][watchLimit", 7}});
        const Value setUp = visitor.ask("/user/repository", {{"action", "read"}})["data"];
        QCOMPARE(setUp["title"], "1+1 & 한글");
        QCOMPARE(setUp["watchLimit"], 7);

        visitor.send("/user/info/", Value::record({{"sessKey", "stolen"}}));
        QCOMPARE(Json::parse(visitor.next().body)["return"]["code"], "needLogin");
        // The guest's session stays a guest's.
        visitor.send("/user/info/", Value::record({{"sessKey", guestKey}}));
        QCOMPARE(Json::parse(visitor.next().body)["return"]["code"], "needLogin");
    }

    void entrancesAreRefusedUntilTheirConditionIsMet()
    {
        Visitor visitor;
        QCOMPARE(visitor.deal("watch", Live::free), "needLogin");
        visitor.logIn("newcomer");
        QCOMPARE(visitor.deal("watch", Live::adult), "needAdult");
        QCOMPARE(visitor.deal("watch", Live::oneToOne), "needCoinPurchase");
        QCOMPARE(visitor.deal("purchase", Vod::priced), "needCoinPurchase");

        visitor.logIn("viewer");
        QCOMPARE(visitor.deal("watch", Live::full), "fail");
        QCOMPARE(visitor.deal("watch", Live::password), "needPw");
        QCOMPARE(visitor.deal("watch", Live::password, {"password", "0000"}), "wrongPw");
        QCOMPARE(visitor.deal("watch", Live::password, {"password", "1234"}), "Y");
        QCOMPARE(visitor.deal("watch", Live::charged), "needCoin");
        QCOMPARE(visitor.deal("spon", Live::charged, {"coin", 9}), "wrongCoin");
        QCOMPARE(visitor.deal("spon", Live::charged, {"coin", 10}), "Y");
        QCOMPARE(visitor.deal("watch", Live::charged), "Y");
        QCOMPARE(visitor.deal("watch", Live::fan), "needFan");
        QCOMPARE(visitor.deal("spon", Live::fan, {"coin", 30}), "Y");
        QCOMPARE(visitor.deal("watch", Live::fan), "Y");
        QCOMPARE(visitor.deal("watch", Vod::priced), "needVodPurchase");
        QCOMPARE(visitor.deal("purchase", Vod::priced), "Y");
        QCOMPARE(visitor.deal("purchase", Vod::priced), "Y");
        QCOMPARE(visitor.service.account("viewer").hearts, 500 - 10 - 30 - 30);
    }

    void answersCanBeHeldReplacedAndDropped()
    {
        Visitor visitor;
        Route &route = visitor.service.route("denied");
        route.hold();
        route.answerNext({.body = "late", .status = 503});
        visitor.send("/env/denied/");
        AWAIT_EQ(route.heldCount(), 1);
        QCOMPARE(visitor.ask("/env/link/")["successYN"], "Y");
        route.release();
        QCOMPARE(visitor.next().status, 503);

        route.dropNext();
        visitor.send("/env/denied/");
        QCOMPARE(visitor.next().status, 0);
        QCOMPARE(route.count(), 2);
        QCOMPARE(visitor.ask("/env/denied/")["successYN"], "Y");

        route.answerAll({.delivery = Answer::Delivery::BrokenOff});
        visitor.send("/env/denied/");
        QVERIFY(visitor.next().isTransportFault);
    }

    void picturesComeInTheSizeAskedFor()
    {
        Visitor visitor;
        visitor.http.get(visitor.service.envUrl() + "picture/thumbnail/" + Live::free
                             + "?param[width]=280&param[height]=210",
                         visitor.collect());
        QCOMPARE(QImage::fromData(visitor.next().body).size(), QSize(280, 210));
    }
};

QTEST_GUILESS_MAIN(SandboxSiteTest)
#include "SandboxSiteTest.moc"
