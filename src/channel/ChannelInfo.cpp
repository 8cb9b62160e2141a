/*
 * Converts channel records from and to `Value` through one table that pairs each key with a
 * member. `buildChannelInfo` and `toValue` both walk that table, so a row added to it is read and
 * written alike. The remaining methods derive the stream's address and the viewer count to show.
 */
#include "channel/ChannelInfo.h"

#include "platform/core/Base64.h"

#include <variant>

namespace {

// The kind of member pointer that the variant holds selects the `assign` overload, and so the
// conversion, at compile time. A member of a fourth type needs both a new alternative and a new
// overload.
struct Field {
    const char *key;
    std::variant<QString ChannelInfo::*, int ChannelInfo::*, double ChannelInfo::*> member;
};

constexpr Field fields[] = {
    {"idx", &ChannelInfo::idx},
    {"listType", &ChannelInfo::listType},
    {"saveType", &ChannelInfo::saveType},
    {"channelType", &ChannelInfo::channelType},
    {"isLive", &ChannelInfo::isLive},
    {"title", &ChannelInfo::title},
    {"titleMask", &ChannelInfo::titleMask},
    {"greeting", &ChannelInfo::greeting},
    {"category", &ChannelInfo::category},
    {"isAdult", &ChannelInfo::isAdult},
    {"isPwd", &ChannelInfo::isPwd},
    {"password", &ChannelInfo::password},
    {"fanChannelLevel", &ChannelInfo::fanChannelLevel},
    {"fanChannelLabel", &ChannelInfo::fanChannelLabel},
    {"needCoin", &ChannelInfo::needCoin},
    {"bannerUp", &ChannelInfo::bannerUp},
    {"listUp", &ChannelInfo::listUp},
    {"popular", &ChannelInfo::popular},
    {"userMax", &ChannelInfo::userMax},
    {"users", &ChannelInfo::users},
    {"createTime", &ChannelInfo::createTime},
    {"runningTime", &ChannelInfo::runningTime},
    {"channelPeriod", &ChannelInfo::channelPeriod},
    {"channelBuy", &ChannelInfo::channelBuy},
    {"channelThumbURL", &ChannelInfo::channelThumbURL},
    {"casterIdx", &ChannelInfo::casterIdx},
    {"casterId", &ChannelInfo::casterId},
    {"casterNickName", &ChannelInfo::casterNickName},
    {"casterProfileURL", &ChannelInfo::casterProfileURL},
    {"casterClientId", &ChannelInfo::casterClientId},
    {"clientDevice", &ChannelInfo::clientDevice},
    {"partnerCode", &ChannelInfo::partnerCode},
    {"partnerSite", &ChannelInfo::partnerSite},
    {"casterRtmpServer", &ChannelInfo::casterRtmpServer},
    {"casterHttpServer", &ChannelInfo::casterHttpServer},
    {"casterChatServer", &ChannelInfo::casterChatServer},
    {"casterStream", &ChannelInfo::casterStream},
    {"base64YN", &ChannelInfo::base64YN},
};

void assign(QString &field, const Value &value)
{
    field = value.toText();
}

void assign(int &field, const Value &value)
{
    field = value.toInt();
}

void assign(double &field, const Value &value)
{
    field = value.toNumber();
}

} // namespace

ChannelRef ChannelInfo::buildChannelInfo(const Value &source)
{
    auto channel = std::make_shared<ChannelInfo>();
    // Every row is assigned, whether or not the source has the key. The defaults in the class,
    // such as "N" for `bannerUp`, thus hold only for a record that was not built here.
    for (const Field &field : fields)
        std::visit([&](auto member) { assign((*channel).*member, source[field.key]); }, field.member);
    // Has to wait for the loop, which fills in both the flag and the texts to decode.
    if (channel->base64YN == "Y")
        channel->base64Decoder();
    return channel;
}

// Decodes in place, so it is meant to run once on a record.
void ChannelInfo::base64Decoder()
{
    titleMask = Base64::decode(titleMask);
    greeting = Base64::decode(greeting);
}

Value ChannelInfo::toValue() const
{
    Value record = Value::record();
    for (const Field &field : fields)
        std::visit([&](auto member) { record.set(field.key, this->*member); }, field.member);
    return record;
}

void ChannelInfo::setStream(const Value &media)
{
    casterRtmpServer = media["server"].toText();
    // The stream name joins both parts with a slash: storage "a" and code "b" give "a/b".
    casterStream = media["storage"].toText() + '/' + media["code"].toText();
}

// Counts from 30 to 200 are raised, both ends included: 30 shows as 36, while 29 and 201 stay. A
// raised count above `userMax` is dropped for the real one: with a limit of 50, 45 would become 54
// and so stays 45. With a limit of 0 nothing is raised.
int ChannelInfo::shownViewerCount(int viewers) const
{
    constexpr int fewestRaised = 30;
    constexpr int mostRaised = 200;
    constexpr double raise = 1.2;
    if (viewers < fewestRaised || viewers > mostRaised)
        return viewers;
    const int raised = qRound(viewers * raise);
    return raised <= userMax ? raised : viewers;
}
