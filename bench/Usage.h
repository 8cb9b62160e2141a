#pragma once

#include <QFile>

#include <chrono>
#include <ctime>

/// The one definition of time, CPU and memory, for the app and its peers alike.
namespace Usage {

using Seconds = std::chrono::duration<double>;

/// The same in every process.
inline Seconds now()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

/// User and system time of all the threads that the process has had.
inline Seconds cpuTime(qint64 processId)
{
    clockid_t clock;
    timespec time;
    if (::clock_getcpuclockid(pid_t(processId), &clock) != 0 || ::clock_gettime(clock, &time) != 0)
        qFatal("A program has ended while it was measured");
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// "VmRSS" is the resident memory now, and "VmHWM" its peak.
inline double megabytes(qint64 processId, const QByteArray &field)
{
    QFile status(QString("/proc/%1/status").arg(processId));
    if (status.open(QFile::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(field))
                return line.simplified().split(' ').value(1).toDouble() / 1024;
        }
    }
    qFatal("A program has ended while it was measured");
}

} // namespace Usage
