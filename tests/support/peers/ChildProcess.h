#pragma once

#include <QProcess>

#include <sys/types.h>

/// A program that a test starts. It ends with this object, and so does all that it started and left in its
/// process group; the program itself ends with the test also should that crash.
class ChildProcess
{
public:
    static constexpr int patienceMs = 60'000;

    ChildProcess(const QString &program, const QStringList &arguments,
                 const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    ~ChildProcess();

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 id() const { return m_process.processId(); }

    /// Runs the event loop until the program ends. There is no code if it crashes or takes too long.
    std::optional<int> awaitExitCode(int timeoutMs = patienceMs);
    /// Waits likewise, and says whether it ended with success.
    [[nodiscard]] bool succeeds(int timeoutMs = patienceMs);
    /// Asks it to end, and waits for that.
    void stop();

    /// All that it has written so far.
    QByteArray output();
    QByteArray errors();

private:
    QProcess m_process;
    pid_t m_group = 0;
    QByteArray m_output;
    QByteArray m_errors;
};
