#pragma once

#include "platform/rtmp/SharedObjectMessage.h"
#include "platform/rtmp/SlotTable.h"
#include "sandbox/rtmp/RtmpServer.h"

#include <map>

namespace sandbox {

/// Keeps the shared objects of a server and tells their users of every change, one message a change.
/// An object exists for as long as it has a slot or a user.
class SharedObjectHost : public QObject
{
    Q_OBJECT

public:
    explicit SharedObjectHost(RtmpServer &server);

    /// The very record that the slot holds, or null.
    Value slot(const QString &object, const QString &name) const;
    /// In the order of their first writing.
    QStringList slotNames(const QString &object) const;
    QList<Peer *> users(const QString &object) const;

    /// A write of the server's own. Null deletes the slot.
    void setSlot(const QString &object, const QString &name, const Value &value);
    /// Writes of the server's own, told to each user in one message, as a busy server does.
    void setSlots(const QString &object, const std::vector<Value::Entry> &writes);
    /// Deletes every slot of the object.
    void removeSlots(const QString &object);
    /// Has the slot deleted when that peer's connection goes. It holds until the slot is deleted or gets
    /// another owner, whoever writes it meanwhile.
    void setOwner(const QString &object, const QString &name, const Peer *owner);
    /// Decides which writes of clients are taken; a refused one changes nothing and its writer is told so.
    /// Without it every write is taken.
    using WriteAccess = std::function<bool(const Peer &writer, const QString &object, const QString &name)>;
    void setWriteAccess(WriteAccess mayWrite) { m_mayWrite = std::move(mayWrite); }

signals:
    /// A client has been sent its first synchronisation.
    void used(sandbox::Peer *user, const QString &object);
    /// A client's write, already applied and passed on. The value is null for a deletion.
    void slotWritten(sandbox::Peer *writer, const QString &object, const QString &name, const Value &value);

private:
    struct Object {
        SlotTable table;
        QHash<QString, const Peer *> owners;
        QList<Peer *> users;
        quint32 version = 0;
    };

    const Object &find(const QString &object) const;
    void receive(Peer *peer, const RtmpMessage &wire);
    void use(Peer *peer, const QString &name);
    void release(Peer *peer, const QString &object);
    void write(Peer *writer, const QString &objectName, const std::vector<Value::Entry> &writes);
    void forget(Peer *peer);
    void dropIfUnused(const QString &name);

    std::map<QString, Object> m_objects;
    WriteAccess m_mayWrite;
};

} // namespace sandbox
