#pragma once

#include <QObject>

#include <memory>

/// Silences an object at once and deletes it from the event loop.
struct DeleteLater {
    void operator()(QObject *object) const
    {
        object->blockSignals(true);
        object->deleteLater();
    }
};

/// Owns an object that may be let go from inside one of its own signals.
template<typename Object>
using LaterPtr = std::unique_ptr<Object, DeleteLater>;

template<typename Object, typename... Arguments>
LaterPtr<Object> makeLater(Arguments &&...arguments)
{
    return LaterPtr<Object>(new Object(std::forward<Arguments>(arguments)...));
}
