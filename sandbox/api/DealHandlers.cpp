#include "sandbox/api/Handlers.h"

#include "sandbox/world/Wire.h"

#include <optional>

namespace sandbox::api {

namespace {

using Objection = std::optional<Value>;

Objection objectionToPaying(const Account &payer, int hearts, int leastHearts = 1)
{
    if (hearts < leastHearts)
        return refusal("하트 개수가 올바르지 않습니다.", "wrongCoin");
    if (hearts > payer.hearts)
        return refusal("하트가 부족합니다.\n하트를 구매 하시겠습니까?", "needCoinPurchase");
    return {};
}

/// The dealings of one user with one channel.
class Visit
{
public:
    Visit(const ApiCall &call, Channel &channel)
        : m_call(call)
        , m_channel(channel)
        , m_user(call.user())
        , m_caster(call.world.account(channel.casterId))
    {
    }

    Value answer()
    {
        if (&m_user == &m_caster)
            return refusal("자신의 방송에서는 이용할 수 없습니다.", "wrongId");
        if (m_channel.banned.contains(m_user.id))
            return refusal("강제 퇴장된 방송에는 입장할 수 없습니다.", "block");
        if (m_channel.isAdult && !m_user.isAgeChecked)
            return needAdult();
        if (m_call.action() == "watch")
            return watch();
        if (m_call.action() == "spon")
            return sponsor();
        return m_call.action() == "recom" ? recommend() : noSuchAction();
    }

private:
    Value watch()
    {
        const bool isOneToOne = m_channel.type == "direct";
        if (m_channel.viewers >= m_channel.viewerLimit && (isOneToOne || !m_user.hasFullRoomPass))
            return refusal("정원이 가득 찬 방송입니다.");
        if (const Objection objection = objectionToPassword())
            return *objection;
        m_channel.knowPassword.insert(m_user.id);

        if (const Objection objection =
                isOneToOne ? objectionToPaying(m_user, m_channel.price, 0) : Objection())
            return *objection;
        const int fee = entranceFee();
        if (fee == 0)
            return grant();
        const bool isFanClub = m_channel.type == "fan";
        const QString question = "%1 방송입니다.\n하트 %2개를 후원하고 입장 하시겠습니까?";
        return refusal(question.arg(isFanClub ? "팬클럽" : "유료").arg(fee),
                       isFanClub ? "needFan" : "needCoin",
                       {{"coin", fee}, {"media", Value::record({{"onAirCoin", m_channel.price}})}});
    }

    Value sponsor()
    {
        // The payment of an entrance fee carries no password: it follows a "watch" that did.
        if (const Objection objection =
                m_channel.knowPassword.contains(m_user.id) ? Objection() : objectionToPassword())
            return *objection;
        const int hearts = m_call.param("coin").toInt();
        if (const Objection objection = objectionToPaying(m_user, hearts, std::max(1, entranceFee())))
            return *objection;
        const Deal &deal = m_call.world.pay(m_user, m_caster, hearts);
        m_channel.paidEntrance.insert(m_user.id);
        return grant(
            {{"deal", Value::record({{"coin", hearts}, {"userIdx", m_user.idx}, {"idx", deal.idx}})}});
    }

    Value recommend()
    {
        if (m_channel.recommenders.contains(m_user.id))
            return refusal("오늘은 이미 추천 하셨습니다.");
        m_channel.recommenders.insert(m_user.id);
        ++m_channel.popularity;
        return grant();
    }

    Objection objectionToPassword() const
    {
        const Value typed = m_call.param("password");
        if (m_channel.password.isEmpty() || typed == m_channel.password)
            return {};
        return typed.isTruthy() ? refusal("비밀번호가 일치하지 않습니다.", "wrongPw")
                                : refusal("비밀번호가 필요한 방송입니다.", "needPw");
    }

    int entranceFee() const
    {
        if (m_caster.managers.contains(m_user.id))
            return 0;
        if (m_channel.type == "fan")
            return m_user.heartsMissingForLevel(m_channel.fanLevel, m_caster.id);
        return m_channel.type == "charged" && !m_channel.paidEntrance.contains(m_user.id) ? m_channel.price
                                                                                          : 0;
    }

    Value grant(std::initializer_list<Value::Entry> more = {}) const
    {
        const Value data = Value::record({
            {"media", wire::media(m_call.world, m_channel)},
            {"fan", wire::fan(m_user, m_caster)},
        });
        return success({{"data", data.with(more)}});
    }

    const ApiCall &m_call;
    Channel &m_channel;
    Account &m_user;
    Account &m_caster;
};

} // namespace

Value dealLive(const ApiCall &call)
{
    Channel *channel = call.world.findChannel(call.param("mediaCode").toText());
    return channel ? Visit(call, *channel).answer() : noSuchBroadcast();
}

Value dealVod(const ApiCall &call)
{
    Account &user = call.user();
    Recording *recording = call.world.findRecording(call.param("mediaCode").toText());
    if (!recording)
        return noSuchBroadcast();
    if (recording->isAdult && !user.isAgeChecked)
        return needAdult();

    if (recording->price > 0 && !user.boughtRecordings.contains(recording->code)) {
        if (call.action() != "purchase") {
            return refusal(QString("하트 %1개로 이 VOD를 구매 하시겠습니까?").arg(recording->price),
                           "needVodPurchase", {{"coin", recording->price}});
        }
        if (const Objection objection = objectionToPaying(user, recording->price))
            return *objection;
        call.world.pay(user, call.world.account(recording->uploaderId), recording->price);
        user.boughtRecordings.insert(recording->code);
    }
    ++recording->views;
    return success({{"data", wire::recording(call.world, *recording, &user)}});
}

Value gift(const ApiCall &call)
{
    Account *caster = call.world.findAccount(call.param("toUserIdx").toInt());
    if (!caster)
        return noSuchUser();
    const int hearts = call.param("coin").toInt();
    if (const Objection objection = objectionToPaying(call.user(), hearts))
        return *objection;
    call.world.pay(call.user(), *caster, hearts);
    return success();
}

Value checkValidDeal(const ApiCall &call)
{
    // A deal passes once, so that a pay line cannot be played again.
    Deal *deal = call.world.findDeal(call.param("dealIdx").toInt());
    if (deal && !deal->isChecked && deal->casterId == call.user().id
        && call.param("fromUserId") == deal->payerId && call.param("coin").toInt() == deal->hearts) {
        deal->isChecked = true;
        return success();
    }
    const Value payer = Value::record({{"id", call.param("fromUserId")}, {"idx", call.param("fromUserIdx")}});
    return refusal("확인되지 않은 후원입니다.").with({{"data", payer}});
}

} // namespace sandbox::api
