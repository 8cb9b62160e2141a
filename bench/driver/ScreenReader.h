#pragma once

#include <optional>

struct xcb_connection_t;

/// Reads the frame number that the station paints off the benchmark's screen, where a player's window
/// shows its picture.
class ScreenReader
{
public:
    ScreenReader();
    ~ScreenReader();

    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    /// Nothing while no picture with a clear number shows there. The picture is that wide on the screen, and
    /// begins that far from its left edge and its top.
    std::optional<int> frameNumber(int width, int left = 0, int top = 0);

private:
    xcb_connection_t *m_connection;
    unsigned m_root = 0;
};
