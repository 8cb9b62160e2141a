#pragma once

#include "platform/core/Json.h"

#include <functional>

namespace sandbox {

struct Request {
    QString path;
    /// The decoded fields of a posted form, or of the query of a GET, as texts and in their order.
    Value fields;
    QByteArray body;
    /// The value of the session cookie.
    QString cookie;
    bool isPost = false;
};

struct Answer {
    /// `BrokenOff` and `None` cut the connection: before the end of the body, or before the first byte.
    /// `Trickle` sends the head at once and then the body a byte for each second of the clock.
    enum class Delivery { Whole, BrokenOff, None, Trickle };

    QByteArray body;
    int status = 200;
    QByteArray contentType = "application/json";
    /// A new value for the session cookie.
    QString cookie;
    Delivery delivery = Delivery::Whole;
};

/// Sends the answer to one request, at any later time. It does nothing when the client has gone.
using Reply = std::function<void(const Answer &)>;

} // namespace sandbox
