#pragma once

#include "views/room/RoomRole.h"

#include <QObject>

/// Asks the user before he leaves the room, and takes him to the heart store if that is why he leaves.
class ExitQuestion : public QObject
{
    Q_OBJECT

public:
    /// A start under way leaves at once: its announcement waits for the application server by itself.
    void ask(const RoomRole &role, bool isStarting);
    void askForHeartStore();
    /// Opens the store if the user has asked for it and not yet had it.
    void completeHandOff();

signals:
    void confirmed();

private:
    void show(const QString &message);
    void agreed();

    bool m_isHeart = false;
    bool m_isStarting = false;
};
