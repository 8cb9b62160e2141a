/*
 * Keeps the set-up fields and one shared channel record in step, in both directions. `showRecord`
 * fills the fields from the record, first with the defaults and again once `takeStoredSetUp` has
 * laid stored values over them; `setChannelInfo` writes the fields back into the record. `m_shown`
 * is the snapshot taken right after the record was shown, and comparing it with `choices()` tells
 * whether the user has changed anything. `filled` and `takeUp` carry this whole state, snapshot
 * included, from one form to another.
 */
#include "components/form/BroadcastForm.h"

#include "configure/Config.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"

namespace {

constexpr int defaultUserMax = 300;

/// The one who is logged in casts: also the one who logged in after the form was made.
void setUser(ChannelInfo &channel)
{
    const Value user = URLManager::login_data;
    channel.listUp = user["purchaseItemArray"]["listUp"]["useYN"].toText();
    channel.casterIdx = user["idx"].toText();
    channel.casterId = user["id"].toText();
    channel.casterNickName = user["nick"].toText();
}

ChannelRef getDefaultInfo()
{
    // Designated initializers have to follow the order in which `ChannelInfo` declares its fields;
    // a field left out gets its own default.
    auto channel = std::make_shared<ChannelInfo>(ChannelInfo{
        .listType = "live",
        .saveType = "rec",
        .channelType = "free",
        .isLive = "Y",
        .title = "",
        .category = "music",
        .isAdult = "N",
        .bannerUp = {},
        .userMax = defaultUserMax,
        .channelBuy = "N",
        .clientDevice = "android",
        .partnerCode = Config::PATNER_CODE,
        .partnerSite = Config::PARTNER_SITE,
        .casterChatServer = URLManager::version_data["serverChat"].toText(),
        .base64YN = {},
    });
    setUser(*channel);
    return channel;
}

/// Under the names that the user has given them, `fanLv1Name` to `fanLv5Name`.
QList<Option> fanClass()
{
    QList<Option> levels = CollectionManager::fanClass();
    for (Option &level : levels) {
        // `num` counts from 0 and the names from 1, so the row with `num` 0 reads `fanLv1Name`. A
        // level without a name keeps the label of the collection.
        const QString name = URLManager::login_data[QString("fanLv%1Name").arg(level.num + 1)].toText();
        if (!name.isEmpty())
            level.label = name;
    }
    return levels;
}

int storedQuality()
{
    const auto position = [](const QString &letter) {
        return positionOf(CollectionManager::qualityList(), &Option::value, letter);
    };
    const int stored = position(SharedObj::getLoginInfo().get("quality").toText());
    // A negative position means that the stored letter matches no row; "M" then takes its place.
    return stored >= 0 ? stored : position("M");
}

void takeIfGiven(QString &field, const Value &value)
{
    // A null leaves the field as it is, so an answer that lacks some keys keeps the record's
    // earlier values for them.
    if (!value.isNull())
        field = value.toText();
}

void takeIfGiven(int &field, const Value &value)
{
    if (!value.isNull())
        field = value.toInt();
}

} // namespace

BroadcastForm::BroadcastForm()
    : m_channel_temp_data(getDefaultInfo())
    , m_bCategory("방송 분류를 선택하세요.", CollectionManager::category())
    , m_bPaid("입장료를 선택하세요.", CollectionManager::Pay())
    , m_bFan("팬 등급을 선택하세요.", fanClass())
    , m_bMultiPaid("시청 하트를 선택하세요.", CollectionManager::Pay())
    , m_bQuality(storedQuality())
{
    // Has to run when all the fields exist, `m_bQuality` included, because it ends by taking the
    // `m_shown` snapshot of them.
    showRecord();
}

// A price picked under the earlier type does not carry over: both price lists go back to their
// first row, whatever the record's `needCoin`, while the fan level goes back to the record's.
void BroadcastForm::castTypeChange(int index)
{
    m_bBroadCastType = index;
    m_bPaid.select(0);
    m_bMultiPaid.select(0);
    selectRecordsFanLevel();
    emit changed();
}

// The record is handed over as the same shared object, not as a copy, so both forms then write
// into one record.
BroadcastForm::Filled BroadcastForm::filled() const
{
    return {
        .record = m_channel_temp_data,
        .choices = choices(),
        .shown = m_shown,
        .watchCommonLimit = m_bUserMax.watchCommonLimit(),
        .storedLimit = m_bUserMax.storedLimit(),
    };
}

void BroadcastForm::takeUp(const Filled &filled)
{
    m_channel_temp_data = filled.record;
    m_bUserMax.setWatchCommonLimit(filled.watchCommonLimit);
    // Has to precede `showChoices`, since `startAt` also sets the value. With a stored limit of
    // 300 and 50 chosen by the user, the value becomes 300 here and 50 in the next step; the other
    // way round the 50 would be lost.
    m_bUserMax.startAt(filled.storedLimit);
    showChoices(filled.choices);
    // Taken over rather than made anew from the fields, so that a form the user had changed still
    // counts as changed.
    m_shown = filled.shown;
}

void BroadcastForm::takeStoredSetUp(const Value &stored)
{
    // Applied even when the user has begun to fill the form, as the limit is no choice of his. It
    // leaves the current value alone and so cannot upset the comparison that follows.
    if (const Value limit = stored["watchCommonLimit"]; !limit.isNull())
        m_bUserMax.setWatchCommonLimit(limit.toInt());
    if (choices() != m_shown)
        return;
    ChannelInfo &channel = *m_channel_temp_data;
    takeIfGiven(channel.saveType, stored["typeSave"]);
    takeIfGiven(channel.channelType, stored["typeCast"]);
    takeIfGiven(channel.category, stored["category"]);
    takeIfGiven(channel.title, stored["title"]);
    takeIfGiven(channel.isAdult, stored["adultYN"]);
    takeIfGiven(channel.needCoin, stored["onAirCoin"]);
    takeIfGiven(channel.fanChannelLevel, stored["fanLevel"]);
    takeIfGiven(channel.userMax, stored["watchLimit"]);
    // Renews `m_shown` as well, so a later call still finds the form untouched unless the user
    // changes something in between.
    showRecord();
}

QString BroadcastForm::complaint() const
{
    if (m_bTitle.isEmpty())
        return "방송 제목을 적어주세요.";
    if (m_bUserMax.value() == 0)
        return "시청 인원을 넣어주세요.";
    // An empty password is in order, as `setChannelInfo` then marks the channel as having none;
    // "12" is refused, "1234" passes.
    if (!m_bPwdValue.isEmpty() && m_bPwdValue.size() < PasswordLength)
        return "비밀 번호는 4자리 숫자입니다.";
    // The value is empty when the list has no selection, which is how `showRecord` leaves it for a
    // category that is not among the rows.
    if (m_bCategory.selectedItem().value.isEmpty())
        return "방송분류를 선택 하셔야 합니다.";
    return {};
}

// Checks nothing itself; that is the part of `complaint`. The caller gets the form's own record,
// so what the form writes later shows through the returned reference.
ChannelRef BroadcastForm::setChannelInfo()
{
    constexpr int oneToOneUserMax = 2;
    ChannelInfo &channel = *m_channel_temp_data;
    // Each start is a new broadcast, whose code comes with its grant; a late answer about the last one
    // must not take this one for it.
    channel.idx = {};
    channel.title = m_bTitle;
    channel.userMax = m_bUserMax.value();
    channel.isAdult = m_bAdult ? "Y" : "N";
    channel.isPwd = m_bPwdValue.isEmpty() ? "N" : "Y";
    channel.password = m_bPwdValue.isEmpty() ? "" : m_bPwdValue;
    channel.category = m_bCategory.selectedItem().value;
    channel.channelType = channelType();
    channel.greeting = URLManager::login_data["nick"].toText() + " 님의 방송입니다.";
    setUser(channel);

    if (channel.channelType == "charged") {
        channel.needCoin = m_bPaid.selectedItem().payNum;
    } else if (channel.channelType == "fan") {
        // Levels in the record count from 1, so the row with `num` 2 is stored as 3;
        // `selectRecordsFanLevel` takes the 1 off again.
        channel.fanChannelLevel = m_bFan.selectedItem().num + 1;
        channel.fanChannelLabel = m_bFan.label();
    } else if (channel.isOneToOne()) {
        // Replaces the count that was taken from the field above, so this has to come after it: a
        // field that shows 300 still gives 2.
        channel.userMax = oneToOneUserMax;
        channel.needCoin = m_bMultiPaid.selectedItem().payNum;
    }
    return m_channel_temp_data;
}

BroadcastForm::Choices BroadcastForm::choices() const
{
    return {
        .title = m_bTitle,
        .type = m_bBroadCastType,
        .category = m_bCategory.selectedIndex(),
        .paid = m_bPaid.selectedIndex(),
        .fan = m_bFan.selectedIndex(),
        .multiPaid = m_bMultiPaid.selectedIndex(),
        .adult = m_bAdult,
        .password = m_bPwdValue,
        .userMax = m_bUserMax.value(),
        .quality = m_bQuality,
    };
}

// Leaves `m_shown` alone, so choices put in this way still count as the user's where they differ
// from the record's.
void BroadcastForm::showChoices(const Choices &choices)
{
    m_bTitle = choices.title;
    m_bBroadCastType = choices.type;
    m_bCategory.select(choices.category);
    m_bPaid.select(choices.paid);
    m_bFan.select(choices.fan);
    m_bMultiPaid.select(choices.multiPaid);
    m_bAdult = choices.adult;
    m_bPwdValue = choices.password;
    m_bUserMax.setValue(choices.userMax);
    m_bQuality = choices.quality;
    emit changed();
}

void BroadcastForm::showRecord()
{
    const ChannelInfo &channel = *m_channel_temp_data;
    m_bTitle = channel.title;
    // A type that is not in the list gives a negative position, which is raised to the first row.
    m_bBroadCastType =
        std::max(0, positionOf(CollectionManager::boradCastType(), &Option::value, channel.channelType));
    // Not raised to 0 as the type and the prices are: an unknown category leaves the field empty,
    // and the user has to pick one.
    m_bCategory.select(positionOf(m_bCategory.rows(), &Option::value, channel.category));
    // The record has a single `needCoin` for both kinds of price, so both lists show it; an amount
    // without a row shows the first.
    for (ChoiceList *price : {&m_bPaid, &m_bMultiPaid})
        price->select(std::max(0, positionOf(price->rows(), &Option::payNum, channel.needCoin)));
    selectRecordsFanLevel();
    m_bAdult = channel.isAdult == "Y";
    m_bUserMax.startAt(channel.userMax);
    // Comes after all the fields are set. The password and the quality are not read from the
    // record, so whatever they hold at this moment counts as unchanged.
    m_shown = choices();
    emit changed();
}

void BroadcastForm::selectRecordsFanLevel()
{
    const int level = m_channel_temp_data->fanChannelLevel;
    // With five rows, level 3 selects row 2, while 0 or 6 falls back to the first row.
    m_bFan.select(level >= 1 && level <= m_bFan.rows().size() ? level - 1 : 0);
}
