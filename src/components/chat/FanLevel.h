#pragma once

#include "platform/core/Value.h"

#include <QColor>

/// How people of one standing are marked in the chat: the fan levels 0 to 5, managers, the caster and staff.
struct FanLevel {
    /// The caster's, a manager's or that of the record's `permission`; null when it is none of them.
    static const FanLevel *ofRecord(const Value &record, bool isManager);

    static const FanLevel &normal();
    static const FanLevel &administrator();

    QString label;
    /// The names of the badge's picture and of the text mark's, if there is one.
    QString badge;
    QString textMark;
    QColor nameColor;
    QColor textColor;
};
