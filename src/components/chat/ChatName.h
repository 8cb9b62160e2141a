#pragma once

#include "components/chat/FanLevel.h"

#include <QObject>

/// A peer's text as one paragraph of at most that length, so that nothing he sends can burst a row.
QString fitted(const QString &text, qsizetype maxLength);

/// How somebody is named in a chat line and in the viewer list.
struct ChatName {
    Q_GADGET
    Q_PROPERTY(QString level MEMBER level)
    Q_PROPERTY(QString level_txt MEMBER level_txt)
    Q_PROPERTY(int bj_level MEMBER bj_level)
    Q_PROPERTY(int fan_level MEMBER fan_level)
    Q_PROPERTY(QString shownName MEMBER shownName)
    Q_PROPERTY(QColor userColor MEMBER userColor)

public:
    static constexpr qsizetype maxLength = 40;

    /// Names the person of a viewer record or a typed line, in the look of that standing.
    void setName(const Value &record, const FanLevel &standing);

    /// The pictures of the badge and the text mark.
    QString level;
    QString level_txt;
    /// His place in the casters' or the fans' ranking, or 0.
    int bj_level = 0;
    int fan_level = 0;
    QString userId;
    QString userNick;
    /// "nick(id)", or the nick alone for a line without an id.
    QString shownName;
    QColor userColor = Qt::white;
};
