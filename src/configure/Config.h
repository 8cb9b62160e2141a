#pragma once

#include <QString>

/// The constants of this build.
struct Config {
    /// Never written by the application; the tests show what another partner's build would do.
    static inline QString PATNER_CODE = "pelora";
    static inline const QString LOGIN_TXT = "펠로라";
    static inline const QString TITLE_TXT = "PELORA";

    // Build settings, from the CMake cache.
    static const QString ENV_URL;
    static const QString PARTNER_SITE;
    static const QString PUSH_SENDER;
    static const QString APP_ID;
    static const QString APP_VERSION;

    // The reference screen.
    static constexpr int DEFAULT_DPI = 480;
    static constexpr int DEFAULT_X = 1080;
    static constexpr int DEFAULT_Y = 1920;
    /// Set and scaled once, at start-up.
    static inline int STATUS_BAR_HEIGHT = 0;

    static constexpr uint COLOR_MAIN_TITLE_BAR = 0xF71D7E;
    static constexpr uint COLOR_SUB_TITLE_BAR = 0xF71D7E;
    static constexpr uint COLOR_TOP_MENU_BAR = 0xF71D7E;
    static constexpr uint COLOR_TOP_MENU_BAR_BTN = 0xF71D7E;
    static constexpr uint COLOR_TOP_MENU_BAR_LINE = 0xFF7EB7;
    static constexpr uint COLOR_H_SLIDER = 0xF71D7E;
    static constexpr uint COLOR_TOGGLE_BTN = 0xF71D7E;
    static constexpr uint COLOR_NORMAL_TXT = 0xF71D7E;
    static constexpr uint COLOR_BUTTON_TXT = 0xF71D7E;
    static constexpr uint COLOR_FAVOR_LIST_OVER = 0xF71D7E;
    static constexpr uint COLOR_ALERT_BUTTON_TXT = 0xF71D7E;
    static constexpr uint COLOR_ALERT_BUTTON_OVER = 0xE5831A;
};
