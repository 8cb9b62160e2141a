#include "sandbox/api/Handlers.h"

#include "sandbox/web/Pages.h"
#include "sandbox/world/Catalogue.h"

namespace sandbox::api {

namespace {

Value podium(World &world, const QStringList &ids)
{
    constexpr int places = 3;
    Value ranks = Value::record();
    for (int place = 0; const QString &id : ids.mid(0, places))
        ranks.set(QString::number(place++),
                  Value::record({{"userIdx", world.account(id).idx}, {"userId", id}}));
    return ranks;
}

} // namespace

Value env(const ApiCall &call)
{
    return success({{"data", call.world.environment}});
}

Value denied(const ApiCall &call)
{
    const QStringList &words = call.world.deniedWords;
    return success({{"array", Value::record({{"words", Value::list({words.begin(), words.end()})}})}});
}

Value link(const ApiCall &call)
{
    Value links = Value::record();
    for (const QString &key : linkKeys())
        links.set(key, call.world.addresses.site + "/page/" + key);
    return success({{"data", links}});
}

Value eventRanking(const ApiCall &call)
{
    QStringList casters;
    for (const Channel &channel : call.world.channels)
        casters << channel.casterId;
    return success({{"data", Value::record({{"bjRank", podium(call.world, casters)},
                                            {"fanRank", podium(call.world, regulars())}})}});
}

Value setAppToken(const ApiCall &call)
{
    const bool wantsPush = call.fields["device[token]"].isTruthy();
    return success({{"message", wantsPush ? "푸쉬 알람을 받습니다." : "푸쉬 알람을 받지 않습니다."}});
}

Value police(const ApiCall &call)
{
    if (!call.world.findAccount(call.toSet("toUserIdx").toInt()))
        return noSuchUser();
    if (!call.toSet("subject").isTruthy() || !call.toSet("contents").isTruthy())
        return refusal("신고 제목과 내용을 입력해 주세요.");
    return success({{"message", "신고가 접수 되었습니다."}});
}

} // namespace sandbox::api
