/*
 * Holds named tables of slots and keeps the clients that use them in step. Requests arrive through
 * receive(), and both clients' and the server's own writes end in write(), which changes the
 * table, raises the version and tells the users. Objects come into being on first use or write,
 * and dropIfUnused() erases them when neither slots nor users remain. When a connection goes,
 * forget() takes the peer out of the objects and deletes the slots it owned.
 */
#include "sandbox/rtmp/SharedObjectHost.h"

namespace sandbox {

using Event = SharedObjectEvent::Type;

namespace {

/// What a message of the first synchronisation may hold before the rest goes on in another, as on a server
/// whose messages have a limit of their own.
constexpr qsizetype mostBytesAtOnce = RtmpMessage::maxBodySize - (1 << 20);

} // namespace

SharedObjectHost::SharedObjectHost(RtmpServer &server)
{
    connect(&server, &RtmpServer::peerGone, this, &SharedObjectHost::forget);
    // Messages are listened to only from admission on, and the peer is bound in because the signal
    // does not name its sender.
    connect(&server, &RtmpServer::peerConnected, this, [this](Peer *peer) {
        connect(peer, &Peer::messageReceived, this, std::bind_front(&SharedObjectHost::receive, this, peer));
    });
}

Value SharedObjectHost::slot(const QString &object, const QString &name) const
{
    return find(object).table.value(name);
}

QStringList SharedObjectHost::slotNames(const QString &object) const
{
    return find(object).table.names();
}

QList<Peer *> SharedObjectHost::users(const QString &object) const
{
    return find(object).users;
}

void SharedObjectHost::setSlot(const QString &object, const QString &name, const Value &value)
{
    write(nullptr, object, {{name, value}});
}

void SharedObjectHost::setSlots(const QString &object, const std::vector<Value::Entry> &writes)
{
    write(nullptr, object, writes);
}

void SharedObjectHost::removeSlots(const QString &object)
{
    // slotNames() returns a list of its own, so the loop survives the changes to the table and the
    // erasing of the object after its last slot.
    for (const QString &name : slotNames(object))
        setSlot(object, name, nullptr);
}

void SharedObjectHost::setOwner(const QString &object, const QString &name, const Peer *owner)
{
    // An empty slot gets no owner. The check also keeps the next line from creating an object for
    // an unknown name.
    if (!slot(object, name).isNull())
        m_objects[object].owners.insert(name, owner);
}

const SharedObjectHost::Object &SharedObjectHost::find(const QString &object) const
{
    // Stands in for unknown names, so that reading never creates an object. A returned reference
    // to a real object holds only until that object is erased.
    static const Object none;
    const auto found = m_objects.find(object);
    return found == m_objects.end() ? none : found->second;
}

void SharedObjectHost::receive(Peer *peer, const RtmpMessage &wire)
{
    if (wire.type != RtmpMessage::Type::SharedObject)
        return;
    const auto message = SharedObjectMessage::parse(wire.body);
    if (!message) {
        peer->cut();
        return;
    }
    const QString &object = message->objectName;
    for (const auto &[type, name, value] : message->events) {
        if (type == Event::Use) {
            use(peer, object);
        } else if (type == Event::Release) {
            release(peer, object);
        } else if ((type == Event::RequestChange || type == Event::RequestRemove) && m_mayWrite
                   && !m_mayWrite(*peer, object, name)) {
            const SharedObjectEvent refusal{Event::Status, "SharedObject.NoWriteAccess", "error"};
            peer->send(SharedObjectMessage{object, find(object).version, {refusal}}.toMessage());
        } else if (type == Event::RequestChange || type == Event::RequestRemove) {
            write(peer, object, {{name, value}});
            emit slotWritten(peer, object, name, value);
        }
    }
}

void SharedObjectHost::use(Peer *peer, const QString &name)
{
    Object &object = m_objects[name];
    if (!object.users.contains(peer))
        object.users.append(peer);
    // Clear makes the client drop what it held, so a repeated use starts afresh. Only the first
    // piece carries these two events; the later ones just add slots.
    SharedObjectMessage piece{name, object.version, {{Event::UseSuccess}, {Event::Clear}}};
    qsizetype pieceBytes = 0;
    for (const QString &slot : object.table.names()) {
        const SharedObjectEvent change{Event::Change, slot, object.table.value(slot)};
        // Each slot is measured as a message of its own, which counts the object's name again, so
        // the sum errs on the high side. A slot bigger than the limit is not split: what was
        // gathered before it is sent, and it starts the next piece.
        const qsizetype bytes = SharedObjectMessage{name, 0, {change}}.toMessage().body.size();
        if (pieceBytes + bytes > mostBytesAtOnce) {
            peer->send(piece.toMessage());
            piece.events.clear();
            pieceBytes = 0;
        }
        piece.events.push_back(change);
        pieceBytes += bytes;
    }
    peer->send(piece.toMessage());
    emit used(peer, name);
}

void SharedObjectHost::release(Peer *peer, const QString &object)
{
    // An unknown name gets an empty object here, which dropIfUnused() removes again.
    m_objects[object].users.removeOne(peer);
    dropIfUnused(object);
}

void SharedObjectHost::write(Peer *writer, const QString &objectName, const std::vector<Value::Entry> &writes)
{
    Object &object = m_objects[objectName];
    // The writer learns that his own writes were taken, and the others what they were.
    SharedObjectMessage news{objectName};
    SharedObjectMessage answer{objectName};
    for (const auto &[name, value] : writes) {
        const bool isRemoval = value.isNull();
        // Deleting a slot that is not there is no change: nobody is told and the version stays.
        if (isRemoval && object.table.value(name).isNull())
            continue;
        object.table.set(name, value);
        if (isRemoval)
            object.owners.remove(name);
        news.events.push_back({isRemoval ? Event::Remove : Event::Change, name, value});
        answer.events.push_back({isRemoval ? Event::Remove : Event::Success, name, value});
    }
    if (!news.events.empty()) {
        // The whole batch is one step: three slots written together take version 4 to 5, not to 7.
        news.version = answer.version = ++object.version;
        const RtmpMessage newsMessage = news.toMessage();
        // For the server's own writes the writer is null and matches no user, so all of them get
        // the news.
        for (Peer *user : std::as_const(object.users))
            user->send(user == writer ? answer.toMessage() : newsMessage);
    }
    // Must come last, as it may erase what `object` refers to.
    dropIfUnused(objectName);
}

void SharedObjectHost::forget(Peer *peer)
{
    // The names are copied first, because release() and setSlot() may erase entries of the map
    // that would otherwise be walked.
    QStringList objects;
    for (const auto &[name, object] : m_objects)
        objects.append(name);
    for (const QString &object : objects) {
        // Released before its slots are deleted, so that no news is sent to the peer that has
        // gone. If this erased the object, find() below yields the empty one and there is nothing
        // to delete.
        release(peer, object);
        for (const QString &name : find(object).owners.keys(peer))
            setSlot(object, name, nullptr);
    }
}

void SharedObjectHost::dropIfUnused(const QString &name)
{
    if (const Object &object = find(name); object.users.isEmpty() && object.table.size() == 0)
        m_objects.erase(name);
}

} // namespace sandbox
