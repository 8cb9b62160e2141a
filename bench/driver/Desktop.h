#pragma once

#include "support/device/PrivateBus.h"
#include "support/peers/ChildProcess.h"

#include <QTemporaryDir>

#include <optional>

/// A screen, a sound server and a session bus of the benchmark's own. Every program that is started while it
/// lives uses them, draws without a graphics card, and finds none of the user's settings.
class Desktop
{
public:
    Desktop();
    ~Desktop();

private:
    QTemporaryDir m_home;
    PrivateBus m_bus;
    std::optional<ChildProcess> m_screen;
    std::optional<ChildProcess> m_sound;
};
