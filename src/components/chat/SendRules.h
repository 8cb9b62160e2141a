#pragma once

#include "components/chat/FloodGuard.h"
#include "platform/core/Value.h"

/// Decides whether a typed line may go out.
class SendRules
{
public:
    enum class Sender { Caster, Manager, Viewer };

    /// Lifts every restriction, and starts the first flood window.
    void start();
    void stop() { m_floodGuard.stop(); }

    /// The notice that the sender gets in place of his line; null when the line may go.
    Value refusalFor(Sender sender);

    bool casterFreeze = false;
    bool adminFreeze = false;
    bool isMute = false;

private:
    FloodGuard m_floodGuard;
};
