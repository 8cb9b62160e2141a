#pragma once

#include "platform/http/HttpClient.h"

/// One version and service check, which starts when it is made and deletes itself when it is answered.
/// It stores the environment of the run, or tells the user why the application has to end.
class UpdateCheck : public QObject
{
    Q_OBJECT

public:
    /// The latest version that the service names.
    static inline QString lastVersion;

    explicit UpdateCheck(QObject *parent);

signals:
    void upDateCheckEnd();
    /// The check has not passed; an alert says why.
    void failed();

private:
    bool passes(const HttpResponse &response);
    void offerUpdate();

    /// The session in which the check is sent.
    const int m_askedIn;
};
