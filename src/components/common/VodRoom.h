#pragma once

class PageStack;

/// What the room's list of recordings needs of it.
class VodRoom
{
public:
    virtual bool hasLeft() const = 0;
    /// Stops the recording. On "vodStop" the room plays `vod_now_data` if the list's entry is under way.
    virtual void resetVodPlayer() = 0;
    virtual PageStack &pageStack() const = 0;

protected:
    ~VodRoom() = default;
};
