/*
 * Starts a measured program and turns what it writes into waits, events and CPU figures. The waits
 * poll a condition while the event loop runs, and those tied to a program also end once it exits.
 * Events are parsed from its output on demand, and the read position and the parsed lists persist
 * between calls.
 */
#include "bench/driver/Program.h"

#include "support/core/Testing.h"

namespace {

constexpr Seconds cpuSpan = 5s;

QString pathOf(const QString &name)
{
    return name.startsWith("probe-") ? QCoreApplication::applicationDirPath() + '/' + name : name;
}

} // namespace

void await(const std::function<bool()> &condition, const QString &description)
{
    if (!waitUntil(condition))
        qFatal("Waited in vain until %s", qUtf8Printable(description));
}

bool awaitWithin(Seconds patience, const std::function<bool()> &condition)
{
    // Rounds up, so that a patience of 0.2 ms becomes 1 ms rather than none.
    return waitUntil(condition, int(std::chrono::ceil<std::chrono::milliseconds>(patience).count()));
}

void letPass(Seconds span)
{
    await([end = Usage::now() + span] { return Usage::now() >= end; }, "the time has passed");
}

Program::Program(const QString &name, const QStringList &arguments, const QProcessEnvironment &environment)
    : m_name(name)
    , m_process(pathOf(name), arguments, environment)
{
}

Seconds Program::awaitText(const QByteArray &text)
{
    awaitWhileRunning([&] { return m_process.output().contains(text) || m_process.errors().contains(text); },
                      text);
    return Usage::now();
}

Program::Event Program::event(const QByteArray &name, qsizetype index)
{
    awaitWhileRunning([&] { return eventCount(name) > index; }, name);
    return m_events[name][index];
}

qsizetype Program::eventCount(const QByteArray &name)
{
    const QByteArray output = m_process.output();
    // Only lines that have ended are parsed; a partial one stays for the next call. Events of
    // other names are stored too, as no line is read twice. "picture 12.5 480 360" becomes time
    // 12.5 with the figures 480 and 360.
    for (qsizetype end; (end = output.indexOf('\n', m_readBytes)) >= 0; m_readBytes = end + 1) {
        const QByteArrayList fields = output.sliced(m_readBytes, end - m_readBytes).split(' ');
        Event event{Seconds(fields.value(1).toDouble())};
        for (const QByteArray &figure : fields.mid(2))
            event.figures.append(figure.toDouble());
        m_events[fields.first()].append(event);
    }
    return m_events[name].size();
}

double Program::measureCpu() const
{
    const Seconds start = Usage::now();
    const Seconds cpuAtStart = Usage::cpuTime(m_process.id());
    letPass(cpuSpan);
    // Divides by the time that really passed, not by cpuSpan: 2.5 s of CPU in 5 s gives 50, and
    // two busy cores give 200.
    return 100 * (Usage::cpuTime(m_process.id()) - cpuAtStart) / (Usage::now() - start);
}

void Program::awaitWhileRunning(const std::function<bool()> &condition, const QString &description)
{
    // The condition is checked again after the wait, as a program may write the text and exit
    // before the next poll.
    if (!waitUntil([&] { return condition() || !m_process.isRunning(); }) || !condition()) {
        qFatal("%s did not write \"%s\"\n%s", qUtf8Printable(m_name), qUtf8Printable(description),
               m_process.errors().constData());
    }
}
