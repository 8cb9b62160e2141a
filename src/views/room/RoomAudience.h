#pragma once

#include "channel/ChannelInfo.h"
#include "components/ChattingComponent.h"
#include "components/popup/ChattingUserPopup.h"
#include "views/room/Moderation.h"

/// The people in a live room: their chat, their number, and the menu with what can be done to one of them.
class RoomAudience : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the room")
    Q_PROPERTY(ChattingComponent *chatComponent READ chatComponent CONSTANT)
    Q_PROPERTY(ChattingUserPopup *userPopup READ userPopup CONSTANT)
    /// As "36/300"; empty until the chat has reported.
    Q_PROPERTY(QString viewCnt READ viewCnt NOTIFY viewCntChanged)

public:
    explicit RoomAudience(bool isCaster);

    ChattingComponent *chatComponent() { return &m_chatComponent; }
    ChattingUserPopup *userPopup() { return &m_userPopup; }
    QString viewCnt() const { return m_viewCnt; }

    void join();
    /// `tap` is the pointer's x and the row's top edge on the page.
    void userPopupOpen(const Value &record, QPointF tap);

signals:
    void viewCntChanged();

private:
    void setViewPeople(const DataObjectEvent<Audience> &event);
    void checkChatUser(const Value &lastViewer, const ChannelInfo &channel);

    const bool m_isCaster;
    Moderation m_moderation{m_chatComponent};
    ChattingComponent m_chatComponent{m_moderation};
    ChattingUserPopup m_userPopup{m_moderation, *m_chatComponent.userListArr()};
    QString m_viewCnt;
    /// His row stays until his client has obeyed, and the kick itself causes another report.
    Value m_lastKicked;
};
