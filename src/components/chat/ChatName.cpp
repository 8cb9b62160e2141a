/*
 * Works out how a person is named: badge, colour, shortened ID and nickname, and a place in one of
 * two rankings. Text from peers passes through `fitted()` before it is shown.
 */
#include "components/chat/ChatName.h"

#include "channel/DisplayName.h"
#include "components/chat/ChatRecords.h"
#include "utils/Ranking.h"

QString fitted(const QString &text, qsizetype maxLength)
{
    QString shown = text;
    // If a surrogate pair straddles the limit, the cut falls one unit earlier, so 39 units remain
    // of 40 rather than half a character.
    if (text.size() > maxLength)
        shown = text.first(maxLength - (text[maxLength].isLowSurrogate() ? 1 : 0)) + u'…';
    const auto breaksLine = [](QChar character) {
        return character.category() == QChar::Other_Control || character == QChar::LineSeparator
               || character == QChar::ParagraphSeparator;
    };
    std::ranges::replace_if(shown, breaksLine, QChar::Space);
    return shown;
}

void ChatName::setName(const Value &record, const FanLevel &standing)
{
    level = standing.badge;
    level_txt = standing.textMark;
    userColor = standing.nameColor;
    userId = fitted(shortName(record["id"].toText()), maxLength);
    userNick = fitted(shortName(record["nickName"].toText()), maxLength);
    shownName = userId.isEmpty() ? isolated(userNick) : nameWithTag(userNick, userId);

    // Compared by address, so a copy of the administrator's standing would not match; staff get no
    // ranking.
    if (&standing == &FanLevel::administrator())
        return;
    if (ChatRecords::isCasters(record))
        bj_level = Ranking::placeOf(Ranking::Board::bjRank, "userId", record["caster"]);
    else
        fan_level = Ranking::placeOf(Ranking::Board::fanRank, "userId", record["id"]);
}
