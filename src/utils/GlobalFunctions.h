#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

/// The requests that any page may make, the web links, the logical screen and the way out.
struct GlobalFunctions {
    enum class Axis { x, y };

    /// The logical screen, held upright.
    static inline int APPLICATION_X = 0;
    static inline int APPLICATION_Y = 0;

    /// A new record with the session key and the device fields.
    static Value returnCommonParams();
    static void requestUserInfoAPI();
    static void requestDeniedAPI();
    /// `ended` runs whatever the outcome.
    static void requestLinkAPI(Callback<> ended = {});
    /// Takes the user of a granted login as logged in, and announces him to the application server.
    static void acceptLogin(const Value &answer);

    /// Gives every web link the current session key and device fields, in place of earlier ones.
    static void setLinkURL();
    /// A web link without what `setLinkURL` has appended, fit to be shown to others.
    static QString plainLink(const QString &address);

    static QString msgFiltering(const QString &text);

    /// Computes the logical screen and scales the status bar to it.
    static void setModifyLength();
    static double getModifyLength(int length = 0, Axis axis = Axis::x);

    /// The one way in which the client ends itself.
    static void appClose();
};
