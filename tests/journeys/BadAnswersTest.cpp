/*
 * Sends the app's requests one at a time and spoils the answer to each in several ways. A Flow
 * says how to reach a request and how to send it, and a Fault says how its route answers badly.
 * The main test joins every Flow with every Fault: it prepares with a sound service, arranges the
 * fault, acts, waits until the request is over and then has the Ordeal verify that the app still
 * works. Two further tests use the same tables to follow the session key through refusals and
 * logouts.
 */
#include "components/popup/HeartPopUpMobile.h"
#include "components/popup/PolicePopup.h"
#include "support/app/Ordeal.h"
#include "utils/URLManager.h"
#include "views/AdultAuthPage.h"
#include "views/FavorListPage.h"
#include "views/LoginPage.h"
#include "views/SettingPage.h"

namespace Live = sandbox::Live;
namespace Vod = sandbox::Vod;

namespace {

using Steps = std::function<void(Ordeal &)>;

// The ways to a request

Steps as(
    const QString &userId, Steps steps = [](Ordeal &) {})
{
    // Captures by value, because the steps are kept in the tables long after this call has
    // returned. Waiting for the answers at the end keeps the preparation's own requests from
    // meeting the fault that is arranged next.
    return [=](Ordeal &app) {
        app.begin(userId);
        steps(app);
        app.awaitAnswers();
    };
}

Steps opening(int tab)
{
    return [tab](Ordeal &app) { app.selectTab(tab); };
}

Steps tapping(const QString &code)
{
    // The first letter decides: a code that starts with V is a recording, any other a channel.
    return [code](Ordeal &app) { code.startsWith('V') ? app.tapRecording(code) : app.tapChannel(code); };
}

// Only stores a login and does not start the app. The launch is then the act itself, so the
// requests of start-up are the ones that meet the fault.
const Steps installed = [](Ordeal &app) { app.storeLogin("viewer"); };
const Steps watching = as("viewer", [](Ordeal &app) { app.watch(Live::free); });
// Waits until the list has loaded, since the flows that start here act on its row 0.
const Steps onFavourites = as("viewer", [](Ordeal &app) {
    app.selectTab(Tab::favor);
    app.passTimeUntil([&] { return app.spinner().isEmpty(); }, "the favourites show");
});
// Waits until the app itself knows of the guest, because the menu opened later is looked up by
// that viewer. The Participant is a temporary, and the guest stays in the room after it has gone.
const Steps onAirWithGuest = as("caster", [](Ordeal &app) {
    app.broadcast();
    sandbox::Participant(app.chatRoom(), "guest").join();
    AWAIT(!app.viewer("guest").isNull());
});
// Fills in all the inputs, the code included, so that sending and checking can each be tried by
// themselves.
const Steps onPhoneCheck = as("newcomer", [](Ordeal &app) {
    app.push(PageId::AdultAuthPage);
    const QVariantMap form{{"bName", "김새내"},
                           {"birthday", "19990301"},
                           {"bNum", "01012345678"},
                           {"bConfirm", sandbox::phoneCode}};
    for (const auto &[input, text] : form.asKeyValueRange())
        QVERIFY(app.page<AdultAuthPage>()->setProperty(qPrintable(input), text));
});

void logIn(Ordeal &app)
{
    app.push(PageId::LoginPage);
    LoginComponent *form = app.page<LoginPage>()->bundle_contents();
    form->setProperty("userId", "viewer");
    form->setProperty("userPw", "sandbox");
    emit form->loginClick();
}

// Needs the heart popup to be open already. Sending raises a question, and the request goes out
// only when that is agreed to.
void giveHearts(Ordeal &app)
{
    auto *popup = app.popup<HeartPopUpMobile>();
    QVERIFY(popup);
    popup->setProperty("inputNum", "10");
    popup->send();
    app.agree();
}

// Expects the guest to be in the room, as onAirWithGuest leaves it.
ChattingUserPopup &menuOnGuest(Ordeal &app)
{
    app.room()->audience()->userPopupOpen(app.viewer("guest"), {});
    return *app.room()->audience()->userPopup();
}

// Serves the entries that ask for one confirmation and nothing more. The report is written out in
// the table because it goes through a popup of its own.
Steps choosing(void (ChattingUserPopup::*entry)())
{
    return [entry](Ordeal &app) {
        (menuOnGuest(app).*entry)();
        app.agree();
    };
}

// The route together with the name identifies a flow, both in the names of the test rows and for
// flowOf(), so a pair may occur only once. The act has to send at least one request to the route.
struct Flow {
    const char *route;
    const char *name;
    /// Meets a sound service.
    Steps prepare;
    /// Sends the request.
    Steps act;
};

// The table copies the steps defined above, and objects in one source file are initialised from
// top to bottom. Moved above them, it would copy functions that are still empty. Rows may share an
// act: one launch sends several requests, and each row spoils a different one.
const Flow flows[] = {
    {"env", "start-up", installed, &Ordeal::launch},
    {"eventRanking", "start-up", installed, &Ordeal::launch},
    {"denied", "start-up", installed, &Ordeal::launch},
    {"login", "start-up", installed, &Ordeal::launch},
    {"link", "start-up", installed, &Ordeal::launch},
    {"mediaLive", "start-up", installed, &Ordeal::launch},
    {"login", "form", as(""), logIn},
    {"env", "after a login", as(""), logIn},
    {"check", "after a fault", as("", [](Ordeal &app) { app.sandbox.route("mediaVod").dropAll(); }),
     opening(Tab::vod)},
    {"info", "settings", as("viewer"), opening(Tab::settings)},
    {"logout", "settings", as("viewer", opening(Tab::settings)),
     [](Ordeal &app) {
         app.page<SettingPage>()->header()->logoutClick();
         app.agree();
     }},
    {"setAppToken", "settings", as("viewer", opening(Tab::settings)),
     [](Ordeal &app) {
         app.page<SettingPage>()->setSharedObj();
         app.device.deliverPushId("token");
     }},
    {"ownAuthPhone", "send", onPhoneCheck, [](Ordeal &app) { app.page<AdultAuthPage>()->requestCode(); }},
    {"ownAuthPhone", "check", onPhoneCheck, [](Ordeal &app) { app.page<AdultAuthPage>()->checkCode(); }},

    {"mediaLive", "favourites", as("viewer"), opening(Tab::favor)},
    {"bookmark", "remove", onFavourites,
     [](Ordeal &app) {
         app.page<FavorListPage>()->favorListComponent()->channelDeleteHandler(0);
         app.agree();
     }},
    {"gift", "favourites", onFavourites,
     [](Ordeal &app) {
         app.page<FavorListPage>()->favorListComponent()->presentHandler(0);
         giveHearts(app);
     }},
    {"mediaVod", "list", as("viewer"), opening(Tab::vod)},
    {"dealVod", "watch", as("viewer"), tapping(Vod::free)},
    {"dealVod", "purchase", as("viewer", tapping(Vod::priced)), &Ordeal::agree},
    {"dealLive", "watch", as("viewer"), tapping(Live::free)},
    {"dealLive", "ask for the fee", as("viewer"), tapping(Live::charged)},
    {"dealLive", "pay the fee", as("viewer", tapping(Live::charged)), &Ordeal::agree},

    {"info", "room", as("viewer"), tapping(Live::free)},
    {"dealLive", "switch", watching, tapping(Live::second)},
    {"dealLive", "recommend", watching, [](Ordeal &app) { app.chat().recommendHandler(); }},
    {"bookmark", "write", watching, [](Ordeal &app) { app.chat().addMarkList(); }},
    {"dealLive", "hearts", watching,
     [](Ordeal &app) {
         app.chat().heartPopupHandler();
         giveHearts(app);
     }},
    {"dealLive", "1:1", as("viewer", [](Ordeal &app) { app.watch(Live::oneToOne); }),
     [](Ordeal &app) { app.clock.leap(30s); }},

    {"repository", "read", as("caster"), opening(Tab::cast)},
    {"repository", "write", as("caster", opening(Tab::cast)),
     [](Ordeal &app) { app.page<BroadcastSettingPage>()->broadCastStart(); }},
    {"mediaLive", "start", as("caster", &Ordeal::openPreview),
     [](Ordeal &app) {
         app.room()->ownBroadcast()->broadcastingStartAlert();
         app.agree();
     }},
    {"mediaLive", "end", onAirWithGuest,
     [](Ordeal &app) {
         // Going back while on air asks first, and agreeing to it ends the broadcast.
         app.pressBack();
         app.agree();
     }},
    {"checkValidDeal", "pay line", onAirWithGuest,
     [](Ordeal &app) { sandbox::Participant(app.chatRoom(), "guest").forgePayment(10); }},
    {"manager", "appoint", onAirWithGuest, choosing(&ChattingUserPopup::manager)},
    {"block", "mute", onAirWithGuest, choosing(&ChattingUserPopup::userMute)},
    {"block", "kick", onAirWithGuest, choosing(&ChattingUserPopup::kickout)},
    {"police", "report", onAirWithGuest,
     [](Ordeal &app) {
         menuOnGuest(app).report();
         app.popup<PolicePopup>()->send();
     }},
};

// The ways to spoil its answer

/// Texts become lists, and numbers and flags become texts. Records and lists keep their shape.
Value mistyped(const Value &sound)
{
    // Works down to the leaves and swaps their types there: {"nick": "a", "coins": [5, true]}
    // becomes {"nick": ["a"], "coins": ["many", "many"]}. Whatever is neither text, list nor
    // record turns into "many".
    if (!sound.isList() && !sound.isRecord())
        return sound.type() == Value::Type::Text ? Value::list({sound}) : "many";
    Value spoilt = sound.isList() ? Value::list() : Value::record();
    for (const Value &item : sound.values())
        spoilt.append(mistyped(item));
    for (const auto &[key, field] : sound.entries())
        spoilt.set(key, mistyped(field));
    return spoilt;
}

void mistypeFields(Value &answer)
{
    // Puts back the two fields that say whether the request succeeded and which session it belongs
    // to. The answer then still passes for a success, and the app goes on to read the spoilt
    // fields.
    answer = mistyped(answer).with({{"successYN", answer["successYN"]}, {"sessKey", answer["sessKey"]}});
}

// The arrangement is a plain function pointer, so its lambdas can capture nothing and work only on
// the route they are given.
struct Fault {
    const char *name;
    void (*arrange)(sandbox::Route &);
    /// The answer takes longer than the app may wait for it.
    bool isEndless = false;
    /// An environment so answered is none.
    bool givesNoEnvironment = true;
};

// "late" and "hanging" arrange the same thing and differ in isEndless. The late answer is released
// once the page has been left, the hanging one only after the app has given up waiting.
const Fault faults[] = {
    {"empty", [](sandbox::Route &route) { route.answerAll({.body = ""}); }},
    {"no JSON", [](sandbox::Route &route) { route.answerAll({.body = "<html>\xFF{"}); }},
    {"wrong shape", [](sandbox::Route &route) { route.answerAll({.body = R"([7, "Y", {}])"}); }},
    {"missing",
     [](sandbox::Route &route) {
         route.answerAllWith(Value::record({{"successYN", "Y"}}));
     }},
    {"mistyped", [](sandbox::Route &route) { route.amendAll(mistypeFields); }, false, false},
    {"bad byte",
     [](sandbox::Route &route) {
         // Puts a byte that UTF-8 does not allow in front of the first text value. In {"a":"b"}
         // the pattern is found at 3, so the byte goes in at 6, just before the b. A body without
         // a text value stays as it is.
         route.amendAllBytes([](QByteArray &body) {
             if (const qsizetype text = body.indexOf("\":\""); text >= 0)
                 body.insert(text + 3, '\xFF');
         });
     },
     false, false},
    {"HTTP error", [](sandbox::Route &route) { route.answerAll({.body = "{}", .status = 500}); }},
    {"late", [](sandbox::Route &route) { route.hold(); }, false, false},
    {"trickling", [](sandbox::Route &route) { route.trickleAll(); }, true},
    {"hanging", [](sandbox::Route &route) { route.hold(); }, true},
};

// The pair must be in the table, as the result is used without a check.
const Flow &flowOf(const QString &route, const QString &name)
{
    return *std::ranges::find_if(flows,
                                 [&](const Flow &flow) { return flow.route == route && flow.name == name; });
}

/// Whether the app waits for an answer of that route.
bool isAsking(const char *route)
{
    // "check" and "env" go to the same address and are told apart by their method: the check is a
    // GET, while the others are not.
    const bool isCheck = qstrcmp(route, "check") == 0;
    const QString address =
        isCheck || qstrcmp(route, "env") == 0 ? URLManager::ENV_SERVER_URL : URLManager::webServerURL(route);
    const auto isOfRoute = [&](const QNetworkReply *reply) {
        return reply->url() == QUrl(address)
               && (reply->operation() == QNetworkAccessManager::GetOperation) == isCheck;
    };
    return std::ranges::any_of(APIService::http().findChildren<QNetworkReply *>(), isOfRoute);
}

/// Lets the clock pass, a second at a time, until the condition holds.
void outwait(Ordeal &app, const std::function<bool()> &condition, const QString &description)
{
    // Looks before it moves the clock, so a condition that already holds costs no time. Otherwise
    // each look costs one second, and the end of a wait is known to within a second.
    const auto hasComeAbout = [&] {
        settle();
        if (condition())
            return true;
        app.clock.advance(1s);
        return false;
    };
    expect(hasComeAbout, description);
}

// Takes the user away from the page that asked: out of a room through the background, elsewhere by
// changing to another tab. The QPointer turns null when the page is destroyed, so an answer
// released afterwards finds its page gone.
void leavePage(Ordeal &app)
{
    const QPointer page = app.tabs().activePage();
    if (app.room())
        app.device.goToBackground();
    else
        app.selectTab(app.tabs().selectedIndex() == Tab::settings ? Tab::vod : Tab::settings);
    AWAIT(!page);
    app.device.comeToForeground();
}

} // namespace

/// Each request of the app, sent as the user brings it about, meets each kind of bad answer.
class BadAnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void survives_data()
    {
        QTest::addColumn<const Flow *>("flow");
        QTest::addColumn<const Fault *>("fault");
        for (const Flow &flow : flows) {
            for (const Fault &fault : faults)
                QTest::addRow("%s, %s, %s", flow.route, flow.name, fault.name) << &flow << &fault;
        }
    }

    // A fault takes one of three courses. An endless one must be cut off by the app's own time
    // limit, a held one is released after its page has gone, and the rest are answered at once.
    // All end in the same check of the whole app.
    void survives()
    {
        QFETCH(const Flow *, flow);
        QFETCH(const Fault *, fault);
        Ordeal app;
        flow->prepare(app);
        // A failed check inside the steps returns only from its own lambda, so the test has to
        // stop itself here.
        if (QTest::currentTestFailed())
            return;

        sandbox::Route &route = app.sandbox.route(flow->route);
        // The preparation may already have used this route, so only a rise above this count proves
        // that the act has sent something.
        const int earlierRequests = route.count();
        // An expected message that does not come fails the test, so the warning is announced only
        // for faults that leave the app without an environment.
        if (qstrcmp(flow->route, "env") == 0 && fault->givesNoEnvironment)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^No environment from "
                                                    + QRegularExpression::escape(app.sandbox.envUrl())));
        fault->arrange(route);
        flow->act(app);
        AWAIT(route.count() > earlierRequests);
        if (fault->isEndless) {
            const Milliseconds asked = Clock::now();
            QStringList alerts;
            // Declared after the list so that it is destroyed before it, which ends the connection
            // while the list still exists.
            const QObject watch;
            QObject::connect(&app.overlays(), &Overlays::alertChanged, &watch, [&] {
                if (app.overlays().hasAlert())
                    alerts << app.alert();
            });
            outwait(
                app, [&] { return !isAsking(flow->route); }, "the request has ended");
            // The limit depends on how large an answer the route may give. The extra second is the
            // step in which outwait() moves the clock.
            const Milliseconds limit = HttpClient::timeLimitFor(URLManager::answerBytes(flow->route));
            QCOMPARE_LE((Clock::now() - asked).count(), (limit + 1s).count());
            // The failure may set off further requests, and these have to end as well.
            outwait(app, &RoomApp::isAllAnswered, "every request has ended");
            // A list's spinner goes with its first row, which its timer adds.
            const Milliseconds ended = Clock::now();
            app.passTimeUntil([&] { return !app.isSpinning(); }, "the spinner goes");
            QCOMPARE_LE((Clock::now() - ended).count(), Milliseconds(1s).count());
            // The phone's network is up, so it is the service that has failed.
            QVERIFY(!alerts.contains("인터넷이 연결되어 있지 않습니다."));
            QVERIFY(!alerts.contains("인터넷 연결이 원활하지 않습니다."));
            route.release();
        } else if (route.heldCount() > 0) {
            leavePage(app);
            route.release();
        }
        app.verifySurvival();
    }

    void anAnswerWithoutASessionKeyKeepsTheOneInUse_data()
    {
        QTest::addColumn<const Flow *>("flow");
        QTest::addColumn<QByteArray>("body");
        const QByteArray refusal = R"({"successYN":"N","message":"잠시 후 다시 시도해 주세요."})";
        const std::pair<const char *, const char *> refusals[] = {
            {"dealLive", "watch"}, {"dealVod", "watch"}, {"mediaVod", "list"}, {"info", "settings"}};
        for (const auto &[route, name] : refusals)
            QTest::addRow("%s, %s", route, name) << &flowOf(route, name) << refusal;
        // These are all valid JSON but not records, so none has a sessKey field to offer. One is a
        // text that merely reads like the field's name.
        for (const QByteArray body : {"[]", "\"sessKey\"", "0"})
            QTest::addRow("dealLive, watch, %s", body.data()) << &flowOf("dealLive", "watch") << body;
    }

    // Spoils a single answer, then watches a channel and looks at the key sent with that request.
    // It must be the key from before the refusal.
    void anAnswerWithoutASessionKeyKeepsTheOneInUse()
    {
        QFETCH(const Flow *, flow);
        QFETCH(QByteArray, body);
        Ordeal app;
        flow->prepare(app);
        const QString key = URLManager::sessionKey();
        sandbox::Route &route = app.sandbox.route(flow->route);
        const int earlierRequests = route.count();
        route.answerNext({.body = body});
        flow->act(app);
        app.passTimeUntil([&] { return route.count() > earlierRequests; }, "the refusal has come");
        // A refusal may leave more than one alert, and each has to be closed before the tabs can
        // be used.
        while (app.overlays().hasAlert())
            app.pressBack();

        app.selectTab(Tab::live);
        app.watch(Live::free);
        QCOMPARE(app.sandbox.route("dealLive").lastFields()["sessKey"], Value(key));
        QVERIFY(app.room());
    }

    void aLogoutEndsItsSessionKeyWhateverTheAnswer_data()
    {
        QTest::addColumn<const Fault *>("fault");
        // The row without a fault shows that the checks hold for an ordinary logout too.
        QTest::newRow("sound") << static_cast<const Fault *>(nullptr);
        // An answer that outlasts every wait is met as "late" is: released after the key has gone.
        for (const Fault &fault : faults) {
            if (!fault.isEndless)
                QTest::addRow("%s", fault.name) << &fault;
        }
    }

    // Looks at one request sent before a held answer to the logout is released and one sent after
    // it. The old key may be in neither, so the app must drop it at once and not take it back from
    // the late answer.
    void aLogoutEndsItsSessionKeyWhateverTheAnswer()
    {
        QFETCH(const Fault *, fault);
        Ordeal app;
        const Flow &logout = flowOf("logout", "settings");
        logout.prepare(app);
        const QString key = URLManager::sessionKey();
        sandbox::Route &route = app.sandbox.route("logout");
        if (fault)
            fault->arrange(route);
        logout.act(app);
        AWAIT_EQ(route.count(), 1);

        app.selectTab(Tab::live);
        // The list of channels was already asked for once before the logout, so the request of
        // interest is a later one.
        AWAIT(app.sandbox.route("mediaLive").count() > 1);
        route.release();
        app.awaitAnswers();
        app.selectTab(Tab::vod);
        app.awaitAnswers();
        for (const char *label : {"mediaLive", "mediaVod"})
            QVERIFY(sandbox::sessionKeyOf(app.sandbox.route(label).requests().back()) != key);
        // The link data keeps user information of its own, which must not carry the ended key on.
        QVERIFY(!URLManager::link_data["userInfo"].toText().contains(key));
    }
};

QTEST_MAIN(BadAnswersTest)
#include "BadAnswersTest.moc"
