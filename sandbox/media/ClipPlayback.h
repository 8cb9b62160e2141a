#pragma once

#include "platform/core/Timer.h"
#include "sandbox/media/Clip.h"
#include "sandbox/media/Outlet.h"

namespace sandbox {

/// Sends a clip to one viewer, as far ahead of the viewer's position as its buffer is long, and no faster
/// than it reads. With a duration it is a recording; without, a live stream, which does not wait for anybody.
class ClipPlayback : public QObject
{
    Q_OBJECT

public:
    ClipPlayback(const Outlet &outlet, std::shared_ptr<Clip> clip, std::optional<Milliseconds> duration,
                 Milliseconds bufferLength);

    void setBufferLength(Milliseconds length);
    void pause();
    /// Both go on from the key frame at or before the position.
    void resume(Milliseconds position);
    void seek(Milliseconds position);

private:
    void moveTo(Milliseconds position);
    Milliseconds lead() const;
    void sendWhatIsDue();

    Outlet m_outlet;
    std::shared_ptr<Clip> m_clip;
    std::optional<Milliseconds> m_duration;
    Milliseconds m_bufferLength;
    /// The time on the clock at which the viewer was, or would have been, at position 0.
    Milliseconds m_origin = Clock::now();
    qint64 m_nextFrame = 0;
    bool m_isPaused = false;
    bool m_hasEnded = false;
    Timer m_timer{[this] { sendWhatIsDue(); }};
};

} // namespace sandbox
