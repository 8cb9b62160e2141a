/*
 * Builds the records that clients receive out of accounts, channels and recordings. Each call
 * reads the current state and keeps nothing, so a client sees a later change only in a new record.
 * Picture links start with the site address and follow the paths that answerPictureRequest() takes
 * apart. Functions that look up an account by its id need a world they can change, because
 * World::account() makes an account that is missing.
 */
#include "sandbox/world/Wire.h"

#include "platform/core/Base64.h"

namespace sandbox::wire {

namespace {

// Level 1 is at index 0; level 0 has no name.
const QStringList fanLevelNames{"브론즈", "실버", "골드", "다이아", "VIP"};

// The term is a fixed text, left empty while the item is not in use.
Value item(bool isInUse)
{
    return Value::record({{"useYN", yesNo(isInUse)}, {"day", isInUse ? "30일" : ""}});
}

QString profilePicture(const World &world, const Account &account)
{
    // Uses the user number and not the login id, since the picture answer reads this section as a
    // number.
    return world.addresses.site + "/picture/profile/" + QString::number(account.idx);
}

QString thumbnail(const World &world, const QString &code)
{
    // Serves channels and recordings alike: the picture answer looks for a channel with the code
    // first, then for a recording.
    return world.addresses.site + "/picture/thumbnail/" + code;
}

} // namespace

Value yesNo(bool flag)
{
    return flag ? "Y" : "N";
}

Value user(World &world, const Account &account)
{
    Value record = Value::record({
        {"id", account.id},
        {"idx", account.idx},
        {"nick", account.nick},
        {"authBirthdayAdultYN", yesNo(account.isAgeChecked)},
        {"authGender", account.gender},
        {"coinHave", account.hearts},
        {"bookmarkArray", bookmarks(world, account)},
        {"purchaseItemArray", Value::record({{"entUnlimit", item(account.hasFullRoomPass)},
                                             {"listUp", item(account.hasListUp)},
                                             {"skipAd", item(account.hasQuickView)}})},
    });
    // Counts from 1, so the five names go out as fanLv1Name to fanLv5Name.
    for (int level = 1; const QString &name : fanLevelNames)
        record.set(QString("fanLv%1Name").arg(level++), name);
    return record;
}

Value bookmarks(World &world, const Account &account)
{
    Value list = Value::list();
    for (const QString &id : account.bookmarks) {
        // A bookmarked id without an account gets one here, so each bookmark yields an entry.
        // Adding to the world's map leaves its other elements in place, so the list being walked
        // stays valid.
        const Account &caster = world.account(id);
        list.append(Value::record({
            {"toUserId", caster.id},
            {"toUserIdx", caster.idx},
            {"toUserNick", caster.nick},
            {"imgProfile", profilePicture(world, caster)},
            {"stationTitle", "님의 방송국"},
        }));
    }
    return list;
}

Value fan(const Account &viewer, const Account &caster)
{
    // The level is worked out from the hearts given so far, so a payment shows in the next record.
    // Managers are kept with the caster, not with the viewer.
    return Value::record({
        {"fanLevel", viewer.fanLevelWith(caster.id)},
        {"toUserManagerYN", yesNo(caster.managers.contains(viewer.id))},
    });
}

Value media(World &world, const Channel &channel)
{
    // Storage and code go out separately; Channel::stream() joins the same two with a slash.
    return Value::record({
        {"server", channel.mediaServer},
        {"storage", channel.storage},
        {"code", channel.code},
        {"userId", channel.casterId},
        {"userIdx", world.account(channel.casterId).idx},
        {"onAirCoin", channel.price},
    });
}

Value partnerEntry(World &world, const Channel &channel)
{
    // A channel hidden from the partner still gets an entry, marked "N". Titles are plain text
    // here but Base64 in directoryItem().
    return Value::record({
        {"view" + partnerCode + "YN", yesNo(channel.isShownToPartner)},
        {"title", channel.title},
        {"titleMask", channel.title},
        {"imgThumbnail", thumbnail(world, channel.code)},
    });
}

Value directoryItem(World &world, const Channel &channel)
{
    const Account &caster = world.account(channel.casterId);
    // The password is not sent, only whether there is one. A fan level of 2 takes its label from
    // index 1; level 0 asks for index -1, for which value() returns an empty string instead of
    // failing.
    return Value::record({
        {"idx", channel.code},
        {"listType", "live"},
        {"saveType", "rec"},
        {"channelType", channel.type},
        {"isLive", "Y"},
        {"title", Base64::encode(channel.title)},
        {"titleMask", Base64::encode(channel.title)},
        {"greeting", Base64::encode(channel.greeting)},
        {"category", channel.category},
        {"isAdult", yesNo(channel.isAdult)},
        {"isPwd", yesNo(!channel.password.isEmpty())},
        {"password", nullptr},
        {"fanChannelLevel", channel.fanLevel},
        {"fanChannelLabel", fanLevelNames.value(channel.fanLevel - 1)},
        {"needCoin", channel.price},
        {"bannerUp", "N"},
        {"listUp", yesNo(channel.isListedUp)},
        {"popular", channel.popularity},
        {"userMax", channel.viewerLimit},
        {"users", channel.viewers},
        {"createTime", channel.startTime.toMSecsSinceEpoch()},
        {"runningTime", channel.startTime.secsTo(QDateTime::currentDateTimeUtc())},
        {"channelPeriod", 0},
        {"channelBuy", "N"},
        {"channelThumbURL", nullptr},
        {"casterIdx", caster.idx},
        {"casterId", caster.id},
        {"casterNickName", caster.nick},
        {"casterProfileURL", profilePicture(world, caster)},
        {"casterClientId", 0},
        {"clientDevice", "android"},
        {"partnerCode", partnerCode},
        {"partnerSite", world.addresses.site},
        // Only a watch grant tells where the stream is.
        {"casterRtmpServer", nullptr},
        {"casterHttpServer", nullptr},
        {"casterChatServer", channel.chatServer},
        {"casterStream", nullptr},
        {"base64YN", "Y"},
    });
}

Value recording(World &world, const Recording &recording, const Account *viewer)
{
    // The null check comes before the set is read, so for a guest no recording counts as bought.
    // The duration is not part of the record.
    return Value::record({
        {"code", recording.code},
        {"userId", recording.uploaderId},
        {"userNick", world.account(recording.uploaderId).nick},
        {"title", recording.title},
        {"vodTitleMask", recording.title},
        {"vodCoin", recording.price},
        {"vodPurchaseYN", yesNo(viewer && viewer->boughtRecordings.contains(recording.code))},
        {"vodExpDay", recording.daysLeft},
        {"imgThumbnail", thumbnail(world, recording.code)},
        {"adultYN", yesNo(recording.isAdult)},
        {"vodServer", recording.mediaServer},
        {"vodStream", recording.stream},
        {"takeVodWatch", recording.views},
        {"insertDateTime", recording.uploadTime.toMSecsSinceEpoch()},
    });
}

} // namespace sandbox::wire
