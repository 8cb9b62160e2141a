/*
 * Plays a user's session against the sandbox on a clock that stands still, then checks that the
 * app can still be left in good order. After begin has frozen the clock, time passes in the steps
 * of passTimeUntil and in one long advance in leaveRoom. Consents counted by agree are held
 * against the payments the server saw when verifySurvival ends the session.
 */
#include "support/app/Ordeal.h"

#include "views/LiveListPage.h"
#include "views/VodListPage.h"

namespace {

/// Each step of a hurried clock is this much longer than the last, so short waits end before any time-out.
constexpr Milliseconds stepGrowth = 10ms;
constexpr Milliseconds paymentInterval = 30s;

/// The place of the first such row; -1 for none.
template<typename Row>
int placeIn(ListComponent &list, const std::function<bool(const Row &)> &isSought)
{
    // The cast is unchecked, so Row must be the type that the list really holds.
    const auto &rows = static_cast<RowModel<Row> *>(list.rows())->rows();
    const auto row = std::ranges::find_if(rows, isSought);
    return row == rows.end() ? -1 : int(row - rows.begin());
}

// Finds lists through the host's Qt properties, so a list that is not exposed as one goes
// unnoticed. Properties of other types turn into null and are skipped.
bool hasBusyList(const QObject *host)
{
    const QMetaObject *type = host->metaObject();
    for (int index = 0; index < type->propertyCount(); ++index) {
        const auto *list = qobject_cast<ListComponent *>(type->property(index).read(host).value<QObject *>());
        if (list && list->isBusy())
            return true;
    }
    return false;
}

} // namespace

Ordeal::Ordeal(Display display)
    : RoomApp(display)
{
    using namespace sandbox;
    // Hundreds of starts are quicker with short lists.
    const QStringList kept{Live::free,     Live::second, Live::charged, Live::password,
                           Live::oneToOne, Vod::free,    Vod::priced,   Vod::brief};
    const auto isSpare = [&](const auto &show) { return !kept.contains(show.code); };
    // Done before begin starts the app, so it loads the short lists from the outset.
    sandbox.world().channels.remove_if(isSpare);
    sandbox.world().recordings.remove_if(isSpare);
}

void Ordeal::begin(const QString &userId)
{
    userId.isEmpty() ? start() : startAs(userId);
    // The first answers are awaited while the clock still runs; it is frozen after that.
    awaitAnswers();
    clock.setMode(TestClock::Mode::Frozen);
}

// What the user does

LiveList &Ordeal::liveList()
{
    if (room())
        return *room()->liveListComponent();
    return *page<LiveListPage>()->liveListComponent();
}

void Ordeal::tapChannel(const QString &code)
{
    if (room())
        room()->screen()->initTabContent(RoomScreen::LiveListTab);
    int place = -1;
    const auto isListed = [&] {
        // Reports the last row as reached on each try, so that the list can load further rows
        // until the channel turns up.
        liveList().scrollHandler(liveList().rows()->count());
        place = placeIn<LiveListRenderer>(liveList(),
                                          [&](const auto &row) { return row.channelInfo->idx == code; });
        return place >= 0;
    };
    passTimeUntil(isListed, "the list has " + code);
    liveList().clickListHandler(place);
}

void Ordeal::tapRecording(const QString &code)
{
    if (!room())
        selectTab(Tab::vod);
    awaitAnswers();
    VodList *list = room() ? static_cast<VodList *>(room()->recording()->vodCastListComponent())
                           : page<VodListPage>()->vodListComponent();
    const int place =
        placeIn<VodListRenderer>(*list, [&](const auto &row) { return row.vodInfo["code"] == code; });
    QVERIFY(place >= 0);
    list->clickListHandler(place);
}

void Ordeal::watch(const QString &code)
{
    tapChannel(code);
    awaitChat();
    awaitAnswers();
}

void Ordeal::broadcast()
{
    openPreview();
    goOnAir();
    awaitAnswers();
}

void Ordeal::agree()
{
    if (!expect([this] { return overlays().hasAlert(); }, "an alert shows"))
        return;
    static const QRegularExpression price(R"(하트 \d+개)");
    // Read before the answer closes the alert. The match adds 1 for a text such as "하트 10개" and 0
    // for a question without a price.
    m_agreedPayments += alert().contains(price);
    answer(alert(), overlays().alertButtons().first());
}

void Ordeal::passTimeUntil(const std::function<bool()> &condition, const QString &description)
{
    Milliseconds step = 0ms;
    const auto hasComeAbout = [&] {
        settle();
        // Time stands while a request is open, so a slow answer does not run into a time-out by
        // the clock.
        if (!isAllAnswered())
            return false;
        // An exit ends any wait as a success, and the condition is then not asked, so callers must
        // allow for an app that is gone.
        if (device.hasExited || condition())
            return true;
        // The steps are 10, 20, 30 ms and so on: 100 tries pass 50.5 seconds.
        clock.advance(step += stepGrowth);
        return false;
    };
    expect(hasComeAbout, description);
}

// What must hold

void Ordeal::verifySurvival()
{
    // Before the alerts are answered, as that of a service fault ends the app.
    passTimeUntil([this] { return !isSpinning(); }, "no spinner is left");
    dismissAlerts();
    passTimeUntil([this] { return !isSpinning(); }, "no spinner follows the alerts");
    leaveRoom();

    const auto hasEnded = [this] {
        stepBack();
        return device.hasExited;
    };
    passTimeUntil(hasEnded, "the back key has ended the app");
    // Fewer payments than consents are fine, as a request may never have gone out; more would mean
    // one without consent.
    QCOMPARE_LE(requestedPayments().single, m_agreedPayments);
}

void Ordeal::leaveRoom()
{
    const auto isOutside = [this] {
        if (room())
            stepBack();
        return !room();
    };
    passTimeUntil(isOutside, "the back key has led out of the room");
    // A stalled server does not notice who has gone.
    sandbox.chatServer().resume();
    sandbox.mediaServer().rtmp().resume();
    if (device.hasExited || QTest::currentTestFailed())
        return;

    awaitRoomGone();
    awaitAnswers();
    // Counted once the room is gone and its requests are answered, so that a payment still running
    // would raise the number during the interval.
    const int paidInside = requestedPayments().running;
    clock.advance(paymentInterval);
    awaitAnswers();
    QCOMPARE(requestedPayments().running, paidInside);
}

bool Ordeal::isSpinning()
{
    return !spinner().isEmpty() || hasBusyList(tabs().activePage())
           || (room() && hasBusyList(room()->recording()));
}

void Ordeal::dismissAlerts()
{
    // Loops because another alert may be waiting behind the one dismissed.
    while (overlays().hasAlert())
        pressBack();
}

/// Presses the back key, and agrees to what it asks.
void Ordeal::stepBack()
{
    dismissAlerts();
    device.pressBack();
    // Old alerts are gone by now, so this one comes from the key press. Outside the room only the
    // question about ending is agreed to; another alert is dismissed on the next step.
    if (room() || alert() == endQuestion)
        overlays().answerAlert(0);
    settle();
}

Ordeal::Payments Ordeal::requestedPayments()
{
    Payments payments{.single = sandbox.route("gift").count()};
    for (const char *label : {"dealLive", "dealVod"}) {
        for (const sandbox::Request &request : sandbox.route(label).requests()) {
            const Value action = request.fields["param[action]"];
            const bool isOneToOne = request.fields["param[mediaCode]"] == sandbox::Live::oneToOne;
            // Other actions on these routes are no payments. A one-to-one channel charges as time
            // runs, so its requests are counted apart from single purchases.
            if (action == "spon" || action == "purchase")
                ++(isOneToOne ? payments.running : payments.single);
        }
    }
    return payments;
}
