#pragma once

/// The payload of `softKeyActivate` and `softKeyDeactivate`.
struct softKeyActivateGetY {
    /// The top edge of the soft keyboard, in screen pixels.
    int softKeyActivateY = 0;
};
