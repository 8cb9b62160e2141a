#pragma once

#include "bench/driver/Program.h"
#include "sandbox/Sandbox.h"

#include <QTemporaryDir>

class Station;

/// The app in a process of its own, with a sandbox in ours whose free channel shows the station's stream.
class Phone
{
public:
    explicit Phone(const Station &station);

    /// Each starts the app, logged in: to stay on the live list, to stay in the room, or to come and go.
    Program &browse() { return start({}, 0); }
    Program &watch() { return start(channel().title, 0); }
    Program &visit(int times) { return start(channel().title, times); }

    sandbox::Sandbox &service() { return m_service; }
    sandbox::Channel &channel() { return m_service.channel(sandbox::Live::free); }

    /// Waits until the start buffer is full and the pictures move.
    void awaitSteadyPlay();

private:
    Program &start(const QString &row, int visits);

    sandbox::Sandbox m_service;
    QTemporaryDir m_dataDirectory;
    std::optional<Program> m_app;
};
