#pragma once

#include <QString>

/// The two embedded font families. Each is registered when it is first asked for, and falls back to the
/// embedded colour emoji.
struct Fonts {
    /// For running text, regular and bold; it has every Hangul syllable.
    static QString myFont();
    /// For the app's own titles and for figures; bold only.
    static QString myFont2();
};
