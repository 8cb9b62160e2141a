#pragma once

#include "platform/core/Value.h"

#include <QList>
#include <QObject>

class RtmpConnection;

struct SlotChange {
    enum class Code { Clear, Change, Success, Reject, Delete };

    Code code = Code::Change;
    /// Empty for `Clear`.
    QString name;
};

/// The local copy of a non-persistent shared object on a connection's server. It starts to use the object
/// when it is made, on a connection that is connected, and may outlive that connection.
class RemoteSharedObject : public QObject
{
    Q_OBJECT

public:
    RemoteSharedObject(RtmpConnection &connection, const QString &name);
    /// Releases the object.
    ~RemoteSharedObject() override;

    /// The very record that the slot holds, or null.
    Value slot(const QString &name) const;
    QStringList slotNames() const;
    /// Changes the local copy at once and always sends the write. Null deletes the slot.
    void setSlot(const QString &name, const Value &value);

signals:
    /// One message of the server, already applied. The first list opens with `Clear`.
    void synchronized(const QList<SlotChange> &changes);
};
