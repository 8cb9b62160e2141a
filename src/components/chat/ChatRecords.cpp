/*
 * Builds the records that go into the chat, from the login data and the watch grant in
 * `URLManager`. The viewer record and the typed line share `withIdentity()`, which fills in a
 * viewer's values or the caster's. Nothing is cached here, so a record shows the shared state at
 * the moment it is made.
 */
#include "components/chat/ChatRecords.h"

#include "components/chat/ChatNotices.h"
#include "configure/Config.h"
#include "utils/GlobalFunctions.h"
#include "utils/ParamUtil.h"
#include "utils/URLManager.h"

namespace {

constexpr int casterLevel = 5;
constexpr int mobileClient = 2;
constexpr int emoticonNum = 1;
constexpr int red = 0xFF0000;

const QStringList plainCodes{"vipIn",      "managerIn", "recommend", "managerOn",
                             "managerOff", "muteOn",    "muteOff"};
const QStringList redCodes{"kickOut", "heartKickOut", "userBlock"};

Value user(const char *field)
{
    return URLManager::login_data[field];
}

// The watch grant is what tells a viewer from the caster.
bool isViewer()
{
    return !URLManager::live_watch_data.isNull();
}

/// Who the user is in this room. A viewer names the caster by that field of the grant's `media`.
Value withIdentity(const Value &start, const char *casterField)
{
    // The caster gets his own ID as both `id` and `caster`, the match that `isCasters()` looks
    // for, along with level 5 and "N" for `manager`.
    return start.with({
        {"id", user("id")},
        {"nickName", user("nick")},
        {"permission", isViewer() ? ChatRecords::ownFanLevel() : casterLevel},
        {"manager", isViewer() ? Value(ChatRecords::isUserManager()) : "N"},
        {"caster", isViewer() ? URLManager::live_watch_data["media"][casterField] : user("id")},
    });
}

} // namespace

bool ChatRecords::isSet(const Value &flag)
{
    // Plain truthiness would not do, since "N" is a non-empty string.
    return flag == true || flag == "Y";
}

bool ChatRecords::isCasters(const Value &record)
{
    // A record without an `id` is nobody's, even if its `caster` is missing too.
    return !record["id"].isNull() && record["id"].looselyEquals(record["caster"]);
}

QString ChatRecords::ownId()
{
    return user("id").toText();
}

Value ChatRecords::ownFanLevel()
{
    return URLManager::live_watch_data["fan"]["fanLevel"];
}

bool ChatRecords::isUserManager()
{
    return URLManager::live_watch_data["fan"]["toUserManagerYN"] == "Y";
}

Value ChatRecords::viewerRecord(bool isMute)
{
    Value record = withIdentity(Value::record({{"idx", user("idx")}}), "userId")
                       .with({{"client", mobileClient}, {"sex", user("authGender")}, {"action", "add"}});
    // The caster's record has no `mute` field at all.
    if (isViewer())
        record.set("mute", isMute);
    record.set("pcode", Config::PATNER_CODE);
    record.set("userPage", GlobalFunctions::plainLink(URLManager::link_data["userInfo"].toText()));
    return record;
}

Value ChatRecords::messageLine(const QString &text)
{
    // A viewer's line names the caster by the grant's `userIdx`, where `viewerRecord()` uses
    // `userId`. The text is filtered before it is encoded, and `base64YN` marks it as encoded.
    return withIdentity({}, "userIdx")
        .with({
            {"msg", ParamUtil::paramBase64Encoder(GlobalFunctions::msgFiltering(text))},
            {"emoticonNum", emoticonNum},
            {"action", "msg"},
            {"base64YN", "Y"},
            {"idx", user("idx")},
        });
}

Value ChatRecords::infoLine(const QString &code)
{
    Value line = Value::record({{"action", "info"}, {"msgcode", code}});
    // "kickOut" gets a colour and "muteOn" none, while "mute", in neither list, gives null.
    if (redCodes.contains(code))
        line.set("color", red);
    else if (!plainCodes.contains(code))
        return {};
    // `ChatNotices::noticeOf()` puts this nickname in place of "%1".
    return line.with({{"idx", user("idx")}, {"nickName", user("nick")}});
}

Value ChatRecords::localLine(const QString &code, const Value &value)
{
    // There is no nickname here, so it suits codes whose text has no "%1".
    return Value::record({{"action", "info"}, {"msgcode", code}, {"idx", user("idx")}, {"value", value}});
}

Value ChatRecords::payLine(const Value &deal, const QString &caster, const QString &casterNick)
{
    // `idx` comes from the deal and not from the login data, as it does in the other records.
    return Value::record({
        {"action", "pay"},
        {"pay", deal["coin"]},
        {"id", user("id")},
        {"nickName", user("nick")},
        {"caster", caster},
        {"casterNick", casterNick},
        {"idx", deal["userIdx"]},
        {"dealIdx", deal["idx"]},
    });
}

Value ChatRecords::openingFreeze()
{
    // Brings its text along in `msg`, where `freeze()` gives a `msgcode` to choose one by.
    return Value::record({{"action", "freeze"}, {"msg", ChatNotices::freezeReleased}, {"value", false}});
}

Value ChatRecords::freeze(bool isFrozen)
{
    return Value::record(
        {{"action", "freeze"}, {"msgcode", "freeze"}, {"value", isFrozen}, {"idx", user("idx")}});
}
