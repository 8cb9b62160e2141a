#pragma once

#include "platform/core/Value.h"

/// What the chat panel needs of the room that hosts it.
class ChatPanelHost
{
public:
    /// "default" in portrait, else "right" or "left".
    virtual QString currentOrient() const = 0;
    virtual void setKickout(const Value &record, const QString &type, const QString &message) = 0;

protected:
    ~ChatPanelHost() = default;
};

/// What the viewer menu needs of the room. Each action is given the record of the viewer who was tapped.
class ViewerMenuHost
{
public:
    virtual void setPolice(const Value &select_user) = 0;
    virtual void setManager(const Value &select_user) = 0;
    virtual void setMute(const Value &select_user) = 0;
    virtual void setKickout(const Value &record, const QString &type, const QString &message) = 0;

protected:
    ~ViewerMenuHost() = default;
};
