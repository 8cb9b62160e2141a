#pragma once

#include "components/chat/ChatName.h"

/// A row of the viewer list: his badge and name, his sex and the kind of his device.
struct ChattingUserListRenderer : ChatName {
    Q_GADGET
    Q_PROPERTY(QString loginId MEMBER loginId)
    Q_PROPERTY(QString imgSex MEMBER imgSex)
    Q_PROPERTY(QString imgLocation MEMBER imgLocation)

public:
    static ChattingUserListRenderer of(const Value &record);

    /// Whole, as the list knows him.
    QString loginId;
    QString imgSex;
    QString imgLocation;
};
