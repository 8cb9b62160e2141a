#include "sandbox/api/Handlers.h"

#include "sandbox/world/Wire.h"

namespace sandbox::api {

namespace {

qsizetype searchLimit(const ApiCall &call)
{
    return std::max(0, call.fields["search[limit][limit]"].toInt());
}

Value listChannels(const ApiCall &call)
{
    const qsizetype limit = searchLimit(call);
    Value entries = Value::record();
    for (const Channel &channel : call.world.channels) {
        if (entries.size() < limit)
            entries.set(channel.code, wire::partnerEntry(call.world, channel));
    }
    return success({{"object", entries}});
}

Value startBroadcast(const ApiCall &call)
{
    const Account &caster = call.user();
    if (!caster.isAgeChecked)
        return needAdult();
    if (const Channel *earlier = call.world.findChannelOf(caster.id))
        call.world.endBroadcast(earlier->code);

    const Channel &channel = call.world.startBroadcast({
        .casterId = caster.id,
        .title = call.toSet("title").toText(),
        .category = call.toSet("category").toText(),
        .viewerLimit = call.toSet("watchLimit").toInt(),
        .type = call.toSet("typeCast").toText(),
        .price = call.toSet("onAirCoin").toInt(),
        .fanLevel = call.toSet("fanLevel").toInt(),
        .password = call.toSet("passwordYN") == "Y" ? call.toSet("password").toText() : QString(),
        .isAdult = call.toSet("adultYN") == "Y",
        .isListedUp = caster.hasListUp,
        .isSimulated = false,
        .isInDirectory = false,
        .greeting = call.toSet("desc").toText(),
    });
    return success({{"data", wire::media(call.world, channel)}});
}

Value endBroadcast(const ApiCall &call)
{
    // It has usually ended already, when its caster left the chat.
    if (const Channel *channel = call.world.findChannel(call.where("code").toText())) {
        if (channel->casterId != call.user().id)
            return refusal("자신의 방송만 종료할 수 있습니다.");
        call.world.endBroadcast(channel->code);
    }
    return success();
}

} // namespace

Value mediaLive(const ApiCall &call)
{
    if (call.action().isEmpty())
        return listChannels(call);
    if (!call.session.user)
        return needLogin();
    if (call.action() == "start")
        return startBroadcast(call);
    return call.action() == "end" ? endBroadcast(call) : noSuchAction();
}

Value mediaVod(const ApiCall &call)
{
    std::vector<Value> records;
    for (const Recording &recording : call.world.recordings)
        records.push_back(wire::recording(call.world, recording, call.session.user));
    for (const QString key : {"vodCoin", "insertDateTime", "takeVodWatch"}) {
        if (call.fields["search[orderBy][" + key + ']'] == "DESC")
            std::ranges::stable_sort(records, std::greater(),
                                     [&key](const Value &record) { return record[key].toNumber(); });
    }
    records.resize(std::min<qsizetype>(std::ssize(records), searchLimit(call)));
    return success({{"array", Value::list(std::move(records))}});
}

} // namespace sandbox::api
