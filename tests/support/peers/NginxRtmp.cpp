/*
 * Writes a configuration into a temporary folder, starts nginx on it and returns once its pid file
 * exists. The port is chosen before nginx starts and held by a bound socket until the constructor
 * ends, since the configuration has to name it. The log is what nginx writes to its standard
 * error.
 */
#include "support/peers/NginxRtmp.h"

#include "support/core/Testing.h"

#include <QDir>
#include <QScopeGuard>
#include <QtEndian>

#include <netinet/in.h>
#include <unistd.h>

namespace {

// Without daemon and master process, nginx stays the very process that was started, so stopping
// that one is enough.
constexpr auto configuration = R"(
load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;
daemon off; master_process off; pid nginx.pid; error_log stderr info; events {}
rtmp { access_log off; server { listen 127.0.0.1:%1; %2
    application live { live on; %3 }
    application vod { play %4; } } }
)";

/// Binds without listening, which keeps the port from others while nginx can still take it.
quint16 reservePort(int socket)
{
    const int on = 1;
    // The port is left at 0, so the system picks a free one, which getsockname() then tells.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {qToBigEndian(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0
        || ::bind(socket, reinterpret_cast<sockaddr *>(&address), size) != 0
        || ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &size) != 0) {
        qFatal("No port is free");
    }
    return qFromBigEndian(address.sin_port);
}

} // namespace

NginxRtmp::NginxRtmp(const QString &liveDirectives, const QString &serverDirectives)
{
    // Closed on exec, so that nginx does not inherit the reservation.
    const int reservation = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Runs when the constructor returns, after the wait for nginx; closed earlier, the port could
    // go to another program.
    const auto release = qScopeGuard([reservation] { ::close(reservation); });
    m_port = reservePort(reservation);

    QFile file(m_folder.filePath("nginx.conf"));
    if (!QDir().mkpath(vodFolder()) || !file.open(QIODevice::WriteOnly))
        qFatal("Cannot write to %s", qUtf8Printable(m_folder.path()));
    const QString port = QString::number(m_port);
    // One call fills all four places in a single pass, so a "%1" inside the given directives stays
    // as it is.
    file.write(QString(configuration).arg(port, serverDirectives, liveDirectives, vodFolder()).toUtf8());
    // Puts the text on disk before nginx reads it.
    file.close();

    // The folder is the prefix, so the relative names of the configuration and the pid file lie in
    // it. "-e" sends to standard error also what is logged before the configuration is read.
    m_process.emplace("/usr/sbin/nginx",
                      QStringList{"-e", "stderr", "-p", m_folder.path(), "-c", "nginx.conf"});
    // It writes this file once it listens.
    if (!waitUntil([this] { return QFile::exists(m_folder.filePath("nginx.pid")); }))
        qFatal("nginx did not start: %s", log().constData());
}

QString NginxRtmp::address(const QString &app) const
{
    return QString("rtmp://127.0.0.1:%1/%2").arg(m_port).arg(app);
}
