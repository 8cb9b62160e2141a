#pragma once

#include "utils/WordFilter.h"

#include <QString>

/// The device fields that go with every request, and the flags that pages share.
struct GlobalVars {
    static constexpr int defaultChatKeepLimit = 20;

    struct Bag {
        /// The tab last asked for, to which a login returns.
        int page_index = 0;
        /// The camera quality for broadcasting: "H", "M" or "L".
        QString quality;
        /// The camera in use.
        int index = 0;
    };

    static inline QString DEVICE_TYPE;
    static inline QString DEVICE_VERSION;
    static inline QString DEVICE_TOKEN;
    /// "wifi" or "mobile".
    static inline QString currentNetwork;
    static inline WordFilter textFilter;
    static Bag vars;
    /// An administrator has blinded the room.
    static inline bool adminBlind = false;
    /// Start-up is complete.
    static inline bool mainComp = false;
    /// How many lines the caster's client leaves in the chat when it purges.
    static inline int chatKeepLimit = defaultChatKeepLimit;

    static void reset();
};
