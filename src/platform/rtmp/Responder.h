#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

/// Where the answer of a remote call goes.
struct Responder {
    Callback<const Value &> result;
    /// The server refused the call, or the connection ended or stayed silent before it answered.
    Callback<const Value &> fault;
};
