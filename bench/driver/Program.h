#pragma once

#include "bench/Usage.h"
#include "support/peers/ChildProcess.h"

#include <functional>
#include <map>

using namespace std::chrono_literals;
using Usage::Seconds;

/// Runs the event loop until the condition holds. A wait in vain ends the benchmark.
void await(const std::function<bool()> &condition, const QString &description);
/// Likewise, but gives up after that long, and says whether it came to hold.
[[nodiscard]] bool awaitWithin(Seconds patience, const std::function<bool()> &condition);
void letPass(Seconds span);
inline QStringList words(const QString &text)
{
    return text.split(' ');
}

/// A program that is measured: a peer, or one of the probes.
class Program
{
public:
    /// What a probe has reported.
    struct Event {
        Seconds time;
        QList<double> figures;
    };

    Program(const QString &name, const QStringList &arguments,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    Seconds startTime() const { return m_startTime; }
    qint64 processId() const { return m_process.id(); }
    /// Says when the program was seen to have written that.
    Seconds awaitText(const QByteArray &text);
    /// Waits for the event of that name with that index.
    Event event(const QByteArray &name, qsizetype index = 0);
    qsizetype eventCount(const QByteArray &name);

    /// In percent of one core, over the next few seconds.
    double measureCpu() const;
    double peakMegabytes() const { return Usage::megabytes(m_process.id(), "VmHWM"); }

private:
    void awaitWhileRunning(const std::function<bool()> &condition, const QString &description);

    const QString m_name;
    const Seconds m_startTime = Usage::now();
    ChildProcess m_process;
    qsizetype m_readBytes = 0;
    std::map<QByteArray, QList<Event>> m_events;
};
