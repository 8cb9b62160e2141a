#include "components/FavorCastListComponent.h"
#include "components/LiveCastListComponent.h"
#include "components/popup/MyPopupComponent.h"
#include "support/app/Column.h"
#include "support/app/TestApp.h"
#include "utils/Texts.h"
#include "utils/URLManager.h"
#include "views/FavorListPage.h"
#include "views/LiveListPage.h"

using namespace sandbox;

namespace {

const QString busy = "방송 입장 중 입니다.";

enum class List { liveTab, favorTab, liveInRoom, favorInRoom };

struct FakeRoom : LiveRoom {
    bool hasLeft() const override { return left; }
    PageStack &pageStack() const override { return Shell::current().mainNavi(); }
    void leaveChannel(Callback<> then) override { stopLive = then; }
    void setChannelInfo(const ChannelRef &channel) override { channelInfo = channel; }
    void initBroadcastingView() override { playedStreams << URLManager::channel_now_data->casterStream; }

    bool left = false;
    Callback<> stopLive;
    ChannelRef channelInfo;
    QStringList playedStreams;
};

/// One of the four lists, loaded whole for a user who has bookmarked every caster.
class Scene
{
public:
    explicit Scene(List kind, const QString &user = "viewer")
        : isInRoom(kind == List::liveInRoom || kind == List::favorInRoom)
    {
        app.sandbox.account(user).bookmarks.clear();
        for (const Channel &channel : app.sandbox.world().channels)
            app.sandbox.account(user).bookmarks << channel.casterId;
        app.startAs(user);

        if (isInRoom) {
            URLManager::channel_now_data =
                ChannelInfo::buildChannelInfo(Value::record({{"idx", Live::second}}));
            if (kind == List::liveInRoom)
                m_roomList = std::make_unique<LiveCastListComponent>(room);
            else
                m_roomList = std::make_unique<FavorCastListComponent>(room);
            list = m_roomList.get();
            list->init();
        } else if (kind == List::favorTab) {
            app.selectTab(Tab::favor);
            list = app.page<FavorListPage>()->favorListComponent();
        } else {
            list = app.page<LiveListPage>()->liveListComponent();
        }
        if (auto *live = qobject_cast<LiveList *>(list))
            live->scrollHandler(100);
    }

    int rowOf(const QString &code)
    {
        const QStringList names = column(list->rows(), list->inherits("LiveList") ? "uId" : "casterId");
        return names.indexOf(QRegularExpression(".*\\(" + app.sandbox.channel(code).casterId + "\\)"));
    }

    void tap(const QString &code)
    {
        if (!expect([&] { return rowOf(code) >= 0; }, code + " is listed"))
            return;
        if (auto *live = qobject_cast<LiveList *>(list))
            live->clickListHandler(rowOf(code));
        else
            static_cast<FavorList *>(list)->channelViewHandler(rowOf(code));
    }

    void typePassword(const QString &password)
    {
        auto *prompt = app.popup<MyPopupComponent>();
        QVERIFY(prompt);
        prompt->setProperty("inputNum", password);
        prompt->confirm();
    }

    /// Lets a switch complete, and gives the stream that is watched once the entry has been granted.
    QString enteredStream()
    {
        const auto isPushed = [this] {
            return app.tabs().selectedStack().top().id == PageId::BroadcastingViewPage;
        };
        if (!expect([&] { return room.stopLive || isPushed(); }, "the entry is granted"))
            return {};
        std::exchange(room.stopLive, {})();
        const ChannelRef given =
            isInRoom ? room.channelInfo : std::any_cast<ChannelRef>(app.tabs().selectedStack().top().data);
        return given == URLManager::channel_now_data ? given->casterStream : "another record";
    }

    TestApp app;
    Route &deals = app.sandbox.route("dealLive");
    FakeRoom room;
    const bool isInRoom;
    ChannelList *list = nullptr;

    /// As the room does when it goes.
    void dropRoomList()
    {
        list = nullptr;
        m_roomList.reset();
    }

private:
    std::unique_ptr<ChannelList> m_roomList;
};

void addAllLists()
{
    QTest::addColumn<List>("kind");
    QTest::newRow("live tab") << List::liveTab;
    QTest::newRow("favourites tab") << List::favorTab;
    QTest::newRow("live list of the room") << List::liveInRoom;
    QTest::newRow("favourites of the room") << List::favorInRoom;
}

} // namespace

class LiveEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void checksStopAnEntryBeforeItsRequest_data() { addAllLists(); }
    void checksStopAnEntryBeforeItsRequest()
    {
        QFETCH(List, kind);
        Scene scene(kind, "newcomer");
        TestApp &app = scene.app;

        const QString noOneToOne = "방송 시청 중에는 1:1방에 입장하실 수 없습니다.";
        scene.tap(Live::fullOneToOne);
        app.answer(scene.isInRoom ? noOneToOne : "풀방 입니다. 입장하실 수 없습니다.");
        if (scene.isInRoom) {
            scene.tap(Live::oneToOne);
            app.answer(noOneToOne);
        }

        scene.tap(Live::full);
        app.answer("풀방입니다. 풀방 입장권을 구매 하시겠습니까?", "구매하기");
        QVERIFY(app.device.openedUrls.value(0).path().contains("storeEntUnlimit"));

        scene.tap(Live::password);
        scene.tap(Live::free);
        app.answer(busy);
        app.popup<MyPopupComponent>()->close();

        scene.tap(Live::adult);
        QCOMPARE(app.overlays().alertButtons().size(), scene.isInRoom ? 1 : 2);
        app.answer("19금 방송입니다. 성인 인증 후 시청이 가능합니다.", scene.isInRoom ? "확인" : "인증하기");
        QCOMPARE(app.tabs().selectedStack().top().id == PageId::AdultAuthPage, !scene.isInRoom);
        QCOMPARE(scene.deals.count(), 0);
    }

    void refusalsLeadWhereTheirCodesSay_data() { addAllLists(); }
    void refusalsLeadWhereTheirCodesSay()
    {
        QFETCH(List, kind);
        Scene scene(kind);
        TestApp &app = scene.app;
        const bool isFavourites = scene.list->inherits("FavorList");

        const std::pair<QString, bool> offersStore[] = {
            {"needCoinPurchase", true},  {"block", isFavourites},
            {"wrongId", isFavourites},   {"wrongCoin", isFavourites},
            {"needLogin", isFavourites}, {"needAdult", isFavourites},
            {"needPw", isFavourites},    {"wrongPw", isFavourites},
            {"unheardOf", false},        {"fail", false},
        };
        for (const auto &row : offersStore) {
            const QString code = row.first;
            const bool opensStore = row.second;
            app.device.openedUrls.clear();
            scene.deals.refuseNext("거절: " + code, code);
            scene.tap(Live::free);
            app.sandbox.route("mediaLive").hold();
            AWAIT_EQ(app.alert(), "거절: " + code);
            QCOMPARE(app.overlays().alertButtons().size(), opensStore ? 2 : 1);
            QCOMPARE(!app.spinner().isEmpty(), code == "fail" && kind == List::liveTab);
            QVERIFY(!scene.list->isBusy());
            app.answer(app.alert());
            QCOMPARE(app.device.openedUrls.value(0).path().contains("storeCoin"), opensStore);
        }
    }

    void paysOnlyOnTheUsersWord_data() { addAllLists(); }
    void paysOnlyOnTheUsersWord()
    {
        QFETCH(List, kind);
        Scene scene(kind);
        TestApp &app = scene.app;

        scene.tap(Live::fan);
        AWAIT(app.alert().startsWith("팬클럽"));
        app.answer(app.alert(), "취소");
        QCOMPARE(scene.deals.count(), 1);

        scene.tap(Live::fan);
        AWAIT(app.alert().startsWith("팬클럽"));
        scene.deals.refuseNext("하트 부족", "needCoinPurchase");
        app.answer(app.alert());
        app.answer("하트 부족", "취소");
        QCOMPARE(scene.deals.lastFields()["param[coin]"].toInt(),
                 app.sandbox.account("viewer").heartsMissingForLevel(2, "yuna"));

        scene.tap(Live::charged);
        AWAIT(app.alert().startsWith("유료"));
        app.answer(app.alert());
        QCOMPARE(scene.enteredStream(), "live/" + Live::charged);
        QCOMPARE(scene.deals.lastFields()["param[action]"], "spon");
        QCOMPARE(app.sandbox.account("viewer").hearts, 490);
    }

    void aPasswordGoesToItsOwnChannelOnly()
    {
        Scene scene(List::liveTab, "caster");
        scene.tap(Live::password);
        scene.typePassword("");
        scene.app.answer("비밀번호가 필요한 방송입니다.");
        QVERIFY(!scene.deals.lastFields().contains("param[password]"));

        scene.tap(Live::password);
        scene.typePassword("4321");
        scene.app.answer("비밀번호가 일치하지 않습니다.");
        QCOMPARE(scene.deals.lastFields()["param[password]"], "4321");

        // This user has the full-room pass.
        scene.tap(Live::full);
        QCOMPARE(scene.enteredStream(), "live/" + Live::full);
        QVERIFY(!scene.deals.lastFields().contains("param[password]"));
    }

    void anAnswerMeetsTheChannelThatItWasAbout()
    {
        Scene scene(List::liveTab);
        scene.deals.hold();
        scene.tap(Live::free);
        QVERIFY(scene.list->isBusy());
        scene.tap(Live::second);
        scene.app.answer(busy);
        AWAIT_EQ(scene.deals.heldCount(), 1);

        scene.list->init();
        scene.tap(Live::second);
        AWAIT_EQ(scene.deals.heldCount(), 2);
        scene.deals.releaseOne(0);
        QCOMPARE(scene.enteredStream(), "live/" + Live::free);
        QCOMPARE(URLManager::channel_now_data->idx, Live::free);
    }

    void aFailedRequestFreesTheList()
    {
        Scene scene(List::favorInRoom);
        scene.deals.answerNext({.body = "<html>"});
        scene.tap(Live::free);
        AWAIT(!scene.list->isBusy());
        QCOMPARE(scene.app.alert(), "");

        scene.app.sandbox.route("check").hold();
        scene.deals.answerNext({.status = 500});
        scene.tap(Live::free);
        scene.app.answer("서버와의 연결이 좋지 않습니다.");
        QVERIFY(!scene.list->isBusy());

        scene.tap(Live::second);
        scene.app.answer("시청 중인 채널입니다.");
        scene.tap(Live::free);
        QCOMPARE(scene.enteredStream(), "live/" + Live::free);
    }

    void theRoomSwitchesOnceItHasStoppedTheOldChannel()
    {
        Scene scene(List::liveInRoom);
        scene.tap(Live::free);
        QCOMPARE(scene.rowOf(Live::second), -1);
        AWAIT(scene.room.stopLive);
        QCOMPARE(URLManager::channel_now_data->idx, Live::second);
        scene.tap(Live::fan);
        scene.app.answer(busy);

        URLManager::live_watch_data = Value::record({{"deal", "of the old channel"}});
        std::exchange(scene.room.stopLive, {})();
        QCOMPARE(scene.room.playedStreams, {"live/" + Live::free});
        QCOMPARE(URLManager::live_watch_data["media"]["code"], Live::free);
        QCOMPARE(scene.room.channelInfo->casterRtmpServer, scene.app.sandbox.channel(Live::free).mediaServer);
    }

    /// The user has paid perhaps, so the channel opens in a room of its own.
    void aRoomThatHasLeftIsNotSwitched()
    {
        Scene scene(List::liveInRoom);
        scene.tap(Live::free);
        AWAIT(scene.room.stopLive);
        scene.deals.hold();
        scene.list->init();
        scene.tap(Live::listedUp);

        scene.room.left = true;
        URLManager::channel_now_data = nullptr;
        URLManager::live_watch_data = nullptr;
        std::exchange(scene.room.stopLive, {})();
        scene.deals.release();
        AWAIT(!scene.list->isBusy());
        settle();
        QVERIFY(!scene.room.stopLive && scene.room.playedStreams.isEmpty());
        QCOMPARE(scene.app.tabs().selectedStack().depth(), 1);

        // The next room opens once the old one has gone with its lists.
        scene.dropRoomList();
        AWAIT_EQ(scene.app.tabs().selectedStack().top().id, PageId::BroadcastingViewPage);
        const PageStack::Entry &top = scene.app.tabs().selectedStack().top();
        QCOMPARE(std::any_cast<ChannelRef>(top.data), URLManager::channel_now_data);
        QCOMPARE(URLManager::channel_now_data->casterStream, "live/" + Live::listedUp);
    }
};

QTEST_MAIN(LiveEntryTest)
#include "LiveEntryTest.moc"
