/*
 * Runs a program in a process group of its own and collects what it writes. Waiting is done
 * through the event loop, so that servers and clients in the test's own process keep working
 * meanwhile. The destructor kills the group, whether or not the program was stopped before.
 */
#include "support/peers/ChildProcess.h"

#include "support/core/Testing.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

ChildProcess::ChildProcess(const QString &program, const QStringList &arguments,
                           const QProcessEnvironment &environment)
{
    // A group of its own holds what a script starts in the background as well.
    m_process.setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    m_process.setProcessEnvironment(environment);
    // A program that reads its input finds the end at once instead of waiting for the test's
    // terminal.
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.start(program, arguments);
    if (!m_process.waitForStarted())
        qFatal("Cannot start %s; scripts/setup installs it", qUtf8Printable(program));
    // Equals the process id, since the child made itself the leader of its group. It is kept
    // because QProcess gives 0 once the program has ended, while others in the group may still
    // run.
    m_group = pid_t(m_process.processId());
}

ChildProcess::~ChildProcess()
{
    // The whole group: what a script runs in the background outlives the script when that is killed.
    ::kill(-m_group, SIGKILL);
    m_process.waitForFinished();
}

std::optional<int> ChildProcess::awaitExitCode(int timeoutMs)
{
    // A timeout only gives up waiting; the program runs on.
    if (!waitUntil([this] { return !isRunning(); }, timeoutMs)
        || m_process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return m_process.exitCode();
}

bool ChildProcess::succeeds(int timeoutMs)
{
    // An empty result equals no number, so a crash or a timeout counts as failure.
    const bool hasSucceeded = awaitExitCode(timeoutMs) == EXIT_SUCCESS;
    if (!hasSucceeded)
        qWarning().noquote() << m_process.program() << "did not succeed:" << errors();
    return hasSucceeded;
}

void ChildProcess::stop()
{
    // Reaches the program alone; the rest of its group stays until the destructor.
    m_process.terminate();
    if (!waitUntil([this] { return !isRunning(); }))
        qFatal("%s does not end", qUtf8Printable(m_process.program()));
}

QByteArray ChildProcess::output()
{
    // Reading empties the buffer of QProcess, so the bytes are gathered here and each call returns
    // everything from the start.
    return m_output.append(m_process.readAllStandardOutput());
}

QByteArray ChildProcess::errors()
{
    return m_errors.append(m_process.readAllStandardError());
}
