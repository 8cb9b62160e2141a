#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A viewer's choice of whether the room turns with the phone.
class RotationLock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the room")
    Q_PROPERTY(bool autoOrientBoo MEMBER m_autoOrientBoo NOTIFY changed)

public:
    RotationLock();

    /// Lets the stage take any shape, and turn if the user's settings allow it.
    void freeStage();
    Q_INVOKABLE void broadRotationClick() { allowTurning(!m_autoOrientBoo); }

    /// "default" in portrait, else "right" or "left".
    static QString currentOrient();

signals:
    void changed();

private:
    void allowTurning(bool isAllowed);

    bool m_autoOrientBoo = true;
};
