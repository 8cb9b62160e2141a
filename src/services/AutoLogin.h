#pragma once

#include "platform/core/Value.h"

#include <QObject>

/// Logs in with the stored id and password, if the user has chosen that, and then asks for the web links.
class AutoLogin : public QObject
{
    Q_OBJECT

public:
    void run();
    bool isPending() const;

signals:
    /// The last step is over, whatever came of it.
    void ended();

private:
    void logIn(const QString &password);
    void loginResultHandler(const Value &answer);
    void requestLinks();

    bool m_wasRefused = false;
};
