#pragma once

/// One object that the chat hands to the room.
template<typename Object>
struct DataObjectEvent {
    Object obj;
};
