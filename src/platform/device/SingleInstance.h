#pragma once

#include <QDeadlineTimer>
#include <QLocalServer>

/// Lets one application at a time run on a data directory; a later start hands its arguments to that one.
/// The lock is on the directory itself, and the system lifts it however the process ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { First, HandedOver, NoAnswer };

    explicit SingleInstance(const QString &dataDirectory);
    ~SingleInstance() override;

    /// The first instance stays so for as long as this object lives; any other should end.
    /// Blocks, for a few seconds at worst, so it is for `main` before the event loop runs.
    [[nodiscard]] Outcome claim(const QStringList &arguments);

signals:
    void startedAgain(const QStringList &arguments);

private:
    QString socketPath() const;
    bool isLockedByAnother() const;
    bool handOver(const QStringList &arguments, QDeadlineTimer deadline) const;
    void newConnectionHandler();

    int m_directoryFd;
    QLocalServer m_server;
};
