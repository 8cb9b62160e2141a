/*
 * A millisecond timer compares the lines said with those due since construction, and has the
 * room's regulars say the difference in turn.
 */
#pragma once

#include "bench/Usage.h"
#include "platform/core/Timer.h"
#include "sandbox/Sandbox.h"

/// The regulars of a room talk at that rate for as long as this lives.
class Flood
{
public:
    Flood(sandbox::ChatRoom &room, int linesPerSecond)
        : m_room(room)
        , m_linesPerSecond(linesPerSecond)
    {
        m_timer.startRepeating(std::chrono::milliseconds(1));
    }

private:
    void catchUp()
    {
        static const QStringList talkers = sandbox::regulars();
        static const QStringList texts{
            "ㅋㅋㅋㅋ", "안녕하세요! 오늘도 반가워요", "와 대박",
            "방금 그 노래 제목이 뭔가요? 처음 듣는데 너무 좋아서 한 번 더 듣고 싶어요"};
        // Elapsed time sets the count, not ticks, so a late tick catches up: at 5000 lines a
        // second, 10 ms bring about 50 lines at once.
        for (; m_count < (Usage::now() - m_start).count() * m_linesPerSecond; ++m_count) {
            sandbox::Participant(m_room, talkers[m_count % talkers.size()])
                .say(texts[m_count % texts.size()] + ' ' + QString::number(m_count));
        }
    }

    sandbox::ChatRoom &m_room;
    const int m_linesPerSecond;
    const Usage::Seconds m_start = Usage::now();
    int m_count = 0;
    // Declared last, so destroyed first, before the members that its callback uses.
    Timer m_timer{[this] { catchUp(); }};
};
