#pragma once

#include "platform/core/Timer.h"
#include "sandbox/chat/ChatServer.h"

#include <QRandomGenerator>

namespace sandbox {

/// Has the people of the simulated channels say something now and then, in the rooms where a client listens.
class SmallTalk
{
public:
    explicit SmallTalk(ChatServer &server);

    void start();
    /// One turn in that room, at once. The turns are the same in every run.
    void takeTurn(ChatRoom &room);

private:
    void takeTurns();

    ChatServer &m_server;
    Timer m_timer{[this] { takeTurns(); }};
    QRandomGenerator m_random;
    int m_turn = 0;
};

} // namespace sandbox
