/*
 * Checks how one chat record becomes what the user sees: a chat line, a row of the viewer list,
 * and the popup menu about a viewer. The row tests hand records straight to the of() functions and
 * read the fields that come back. The menu tests build a ChatVisit, whose host only notes what the
 * menu asks, so a request can be compared without a room acting on it. Ranks and a manager's
 * rights come from globals, which a test must set before it builds the row or opens the menu.
 */
#include "components/chat/ChatVisit.h"
#include "components/list/ChattingUserListRenderer.h"
#include "components/popup/ChattingUserPopup.h"
#include "configure/Config.h"

#include <QScopedValueRollback>

namespace {

/// A record of "kim" in the room of "bj", with the given JSON fields over it.
Value recordWith(const QByteArray &fields)
{
    // The "@" in both id and nickname matters: the viewer list and the menu cut each at that sign,
    // while chat lines show the nickname whole.
    Value record = Value::record(
        {{"action", "msg"}, {"id", "kim@mail"}, {"nickName", "김@집"}, {"caster", "bj"}, {"permission", 0}});
    // The fields come without their braces, so "" parses as an empty object and leaves the
    // defaults alone. A field given here replaces the default of that name, even when it is null.
    const Value more = Json::parse('{' + fields + '}');
    for (const auto &[key, value] : more.entries())
        record.set(key, value);
    return record;
}

// Joins the style name, the text style and the colour. simplified() closes the gap of an empty
// part, so "normal", "" and #dedede give "normal #dedede".
QString lookOf(const ChatName &name)
{
    return QString(name.level + ' ' + name.level_txt + ' ' + name.userColor.name()).simplified();
}

} // namespace

class ChatRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void marksEachStanding()
    {
        // The cases fix an order of precedence: a manager at permission 5 looks like a manager,
        // not a VIP, and the caster's id beats both level and manager flag. Levels outside 0 to 5
        // fall back to normal, in white in the viewer list. The admin's mark appears in the chat
        // alone. The default of listLook reads look, so look must stay declared before it.
        const struct {
            QByteArray fields;
            QString look;
            QString textColor = "#eeeeee";
            /// Where the viewer list differs from the chat.
            QString listLook = look;
        } cases[] = {
            {"", "normal #dedede"},
            {R"("permission": 1)", "bronze #9c723d"},
            {R"("permission": "2")", "silver #94c9e2"},
            {R"("permission": 3)", "gold #9ecc71"},
            {R"("permission": 4)", "diamond #e77f32"},
            {R"("permission": 5)", "vip vip_txt #eae325", "#eae325"},
            {R"("permission": 5, "manager": true)", "mg #00b0f0", "#00b0f0"},
            {R"("id": "bj", "manager": "N")", "bj bj_txt #00b0f0", "#00b0f0"},
            {R"("id": "admin")", "police #cc181f", "#cc181f", "normal #dedede"},
            {R"("permission": 6)", "normal #dedede", "#eeeeee", "#ffffff"},
            {R"("permission": -1)", "normal #dedede", "#eeeeee", "#ffffff"},
            {R"("id": null, "caster": null, "permission": null)", "normal #dedede", "#eeeeee", "#ffffff"},
        };
        for (const auto &[fields, look, textColor, listLook] : cases) {
            const auto line = ChannelChatListRenderer::of(recordWith(fields));
            QCOMPARE(lookOf(line), look);
            QCOMPARE(line.chatColor.name(), textColor);
            QCOMPARE(lookOf(ChattingUserListRenderer::of(recordWith(fields))), listLook);
        }
    }

    // The row keeps the whole id in loginId and shows the part before the "@". An id that starts
    // with "@" has nothing before it and is shown whole. Without sex and client, the pictures are
    // those of a man and a phone.
    void aViewersRowNamesHimAndHisDevice()
    {
        const auto plain = ChattingUserListRenderer::of(recordWith(""));
        QCOMPARE((QStringList{plain.loginId, plain.userId, plain.userNick, plain.imgSex, plain.imgLocation}),
                 (QStringList{"kim@mail", "kim", "김", "gender-male", "phone"}));
        const auto other = ChattingUserListRenderer::of(recordWith(R"("id": "@a", "sex": "F", "client": 0)"));
        QCOMPARE((QStringList{other.userId, other.imgSex, other.imgLocation}),
                 (QStringList{"@a", "gender-female", "display"}));
    }

    void onlyThePlatformsOwnClientShowsRanks()
    {
        // The rollback puts the old ranking back even when a failed comparison leaves the test
        // early.
        const QScopedValueRollback ranking(URLManager::ranking_data, Json::parse(R"({
            "bjRank": [{"userId": "bj"}], "fanRank": [{"userId": "admin"}, {"userId": "kim@mail"}]})"));
        const auto placesOf = [](const QByteArray &fields) {
            const auto row = ChannelChatListRenderer::of(recordWith(fields));
            return std::pair(row.bj_level, row.fan_level);
        };
        // The rankings are loaded, but under the usual partner code no place is shown; 0 means no
        // place.
        QCOMPARE(placesOf(""), std::pair(0, 0));
        const QScopedValueRollback partner(Config::PATNER_CODE, QString("nubix"));
        // Places count from 1, so kim, second in fanRank, gets 2. The admin heads the same list
        // and still gets 0.
        QCOMPARE(placesOf(""), std::pair(0, 2));
        QCOMPARE(placesOf(R"("id": "bj")"), std::pair(1, 0));
        QCOMPARE(placesOf(R"("id": "admin")"), std::pair(0, 0));
    }

    void wordsTheOtherLines()
    {
        // A "%1" typed by a user must come out as it went in, not be filled like a placeholder. A
        // line break in a message becomes a space. A record without an action gives an empty text
        // even though it has a msg.
        const struct {
            QByteArray fields;
            QString text;
            QString color = "#d66f00";
        } cases[] = {
            {R"("msgcode": "managerIn")", "김@집 매니저 님께서 입장 하셨습니다."},
            {R"("msgcode": "vipIn", "nickName": "%1")", "VIP %1님께서 입장 하셨습니다."},
            {R"("msgcode": "kickOut")", "김@집님께서 강제 퇴장 당하셨습니다.", "#ff0000"},
            {R"("msgcode": "heartKickOut")", "김@집님께서 부정적인 접근으로 퇴장 당하셨습니다.", "#ff0000"},
            {R"("msgcode": "adminFreeze", "color": 255)", "관리자에 의해 채팅이 허용 되었습니다."},
            {R"("msgcode": "bugCasterKickOut")", ""},
            {R"("msgcode": "new", "msg": "한 줄\n두 줄 %1")", "한 줄 두 줄 %1"},
            {R"("action": "pay", "pay": 10)", "김@집님께서 10개를 후원 하셨습니다.", "#fc638c"},
            {R"("action": "other", "msg": "그 밖")", "그 밖", "#ffffff"},
            {R"("action": null, "msg": "없는 줄")", "", "#ffffff"},
        };
        for (const auto &[fields, text, color] : cases) {
            // Fields that don't name an action are sent as "info" lines, where msgcode picks the
            // wording.
            const Value line =
                recordWith(fields.contains("action") ? fields : R"("action": "info",)" + fields);
            const auto row = ChannelChatListRenderer::of(line);
            QCOMPARE(seen(row.sendMsg), text);
            QCOMPARE(row.chatColor.name(), color);
            QCOMPARE(row.level, "");
        }
    }

    void theMenuOffersWhatTheUserMayDo()
    {
        ChatVisit visit;
        ChattingUserPopup menu(visit.host, *visit.chat.userListArr());
        // Each expected text joins level, name and the three captions with "|"; an empty part is
        // an entry that isn't offered. A manager may mute and remove ordinary viewers, but not the
        // caster or another manager. Appointing and dismissing are left to the caster.
        const struct {
            QString user;
            QByteArray fields;
            QString lines;
        } cases[] = {
            {"viewer", R"("mute": false, "permission": 4)", "다이아몬드|kim(김)|||"},
            {"manager", R"("mute": false)", "일반|kim(김)||벙어리 부여(5분)|강제퇴장"},
            {"manager", R"("id": "bj")", "방송자|bj(김)|||"},
            {"manager", R"("manager": true, "mute": false)", "매니져|kim(김)|||"},
            {"caster", R"("manager": "Y", "mute": false)", "매니져|kim(김)|매니저 해임||"},
            {"caster", R"("manager": "N", "mute": "Y")", "일반|kim(김)|매니저 임명|벙어리 해제|강제퇴장"},
            {"caster", R"("id": "@a", "permission": 9)", "|(김)|매니저 임명||강제퇴장"},
            {"viewer", R"("id": "lee", "nickName": null)", "일반|lee|||"},
        };
        for (const auto &[user, fields, lines] : cases) {
            // The menu learns of a manager's rights from this global, and of the caster's from the
            // first argument of open(). Writing it each round keeps a "Y" from reaching the next
            // case.
            URLManager::live_watch_data["fan"].set("toUserManagerYN", user == "manager" ? "Y" : "N");
            menu.open(user == "caster", recordWith(fields), {100, 300});
            const QStringList shown{menu.userLevel(), seen(menu.userName()), menu.managerCaption(),
                                    menu.userMuteCaption(), menu.kickoutCaption()};
            QCOMPARE(shown.join('|'), lines);
        }
        // The menu was asked to open at x 100 but stands at 0; y is kept.
        QCOMPARE(menu.position(), QPointF(0, 300));
        menu.open(true, {}, {});
        QVERIFY(!menu.isOpen());
    }

    void theMenuAsksBeforeItActs()
    {
        ChatVisit visit;
        ChattingUserPopup menu(visit.host, *visit.chat.userListArr());
        const struct {
            void (ChattingUserPopup::*entry)();
            QByteArray fields;
            QString question;
            QString action;
        } cases[] = {
            {&ChattingUserPopup::manager, "", "김를 매니저에 임명 하시겠습니까?", "manager"},
            {&ChattingUserPopup::manager, R"("manager": "Y")", "김를 매니저에서 해임 하시겠습니까?",
             "manager"},
            {&ChattingUserPopup::userMute, "", "김를 벙어리로 만드시 겠습니까?", "mute"},
            {&ChattingUserPopup::userMute, R"("mute": true)", "김를 벙어리 해제 하시겠습니까?", "mute"},
        };
        for (const auto &[entry, fields, question, action] : cases) {
            // Cancel comes first, then confirm. The single note expected afterwards proves that
            // cancelling asks nothing of the host.
            for (const char *button : {"취소", "확인"}) {
                menu.open(true, recordWith(fields), {});
                (menu.*entry)();
                visit.app.answer(question, button);
            }
            QCOMPARE(std::exchange(visit.host.asked, {}), {"kim@mail: " + action});
        }
        // Reporting is open to a plain viewer and goes to the host without a question.
        menu.open(false, recordWith(""), {});
        menu.report();
        QCOMPARE(visit.host.asked, {"kim@mail: report"});
    }
};

QTEST_MAIN(ChatRowsTest)
#include "ChatRowsTest.moc"
