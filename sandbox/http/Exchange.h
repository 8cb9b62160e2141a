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
    /// The last two cut the connection: before the end of the body, or before the first byte.
    enum class Delivery { Whole, BrokenOff, None };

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
