#pragma once

#include "components/chat/RoomActions.h"
#include "components/chat/ViewerList.h"

/// The menu beside a tapped row of the viewer list: who he is, and what the user may do to him. It keeps
/// that row pressed while it shows, and hides when the list is pressed again.
class ChattingUserPopup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the room")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(QPointF position READ position NOTIFY changed)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(QString badge READ badge NOTIFY changed)
    Q_PROPERTY(QString userLevel READ userLevel NOTIFY changed)
    Q_PROPERTY(QString userName READ userName NOTIFY changed)
    /// The captions of the entries; empty for one that is not offered.
    Q_PROPERTY(QString managerCaption READ managerCaption NOTIFY changed)
    Q_PROPERTY(QString userMuteCaption READ userMuteCaption NOTIFY changed)
    Q_PROPERTY(QString kickoutCaption READ kickoutCaption NOTIFY changed)

public:
    ChattingUserPopup(ViewerMenuHost &room, ViewerList &chatUserList);

    /// `tap` is the pointer's x and the row's top edge, measured in the item that holds the menu's layout.
    void open(bool isCaster, const Value &record, QPointF tap);
    Q_INVOKABLE void mouseOut();

    Q_INVOKABLE void report();
    Q_INVOKABLE void manager();
    Q_INVOKABLE void userMute();
    Q_INVOKABLE void kickout();

    bool isOpen() const { return m_isOpen; }
    QPointF position() const { return m_position; }
    static int width() { return 560; }
    QString badge() const;
    QString userLevel() const;
    QString userName() const;
    QString managerCaption() const;
    QString userMuteCaption() const;
    QString kickoutCaption() const;

signals:
    void changed();

private:
    bool mayPunish() const;
    /// Asks about the viewer by his nickname, and hides.
    void ask(const QString &question, std::function<void(const Value &)> action);

    ViewerMenuHost &m_room;
    ViewerList &m_chatUserList;
    Value m_record;
    bool m_isCaster = false;
    bool m_isOpen = false;
    QPointF m_position;
};
