/*
 * Points the sandbox's free channel at the station and runs the app against it; a further start
 * replaces the program held before.
 */
#include "bench/driver/Phone.h"

#include "bench/driver/Station.h"

Phone::Phone(const Station &station)
{
    channel().mediaServer = station.serverAddress();
}

void Phone::awaitSteadyPlay()
{
    // The index counts from zero, so 15 waits for the sixteenth picture, and the app must have
    // been started.
    constexpr int picturesInASecond = 15;
    m_app->event("picture", picturesInASecond);
}

Program &Phone::start(const QString &row, int visits)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PROBE_ROW", row);
    environment.insert("PROBE_VISITS", QString::number(visits));
    const QStringList arguments{"--env-url", m_service.envUrl(), "--data-dir", m_dataDirectory.path(),
                                "pelora:?sessKey=" + m_service.logIn("viewer")};
    return m_app.emplace("probe-app", arguments, environment);
}
