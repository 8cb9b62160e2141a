#pragma once

#include "platform/core/Value.h"

/// One record from the chat to the room: `viewPeople` with `send_obj`, `displayMsg` with
/// `send_display_message`.
struct DataObjectEvent {
    Value obj;
};
