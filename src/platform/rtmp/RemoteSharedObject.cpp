#include "platform/rtmp/RemoteSharedObject.h"

#include "platform/rtmp/Bytes.h"
#include "platform/rtmp/RtmpAttempt.h"
#include "platform/rtmp/RtmpConnection.h"

using Code = SlotChange::Code;
using Event = SharedObjectEvent::Type;

namespace {

constexpr size_t maxOpenWrites = 10'000;
/// A few milliseconds of a phone's core: the list of a large room is read between frames.
constexpr qsizetype eventsPerSlice = 2'000;

} // namespace

RemoteSharedObject::RemoteSharedObject(RtmpConnection &connection, const QString &name)
    : m_attempt(connection.usableAttempt())
    , m_name(name)
{
    if (m_attempt) {
        connect(m_attempt, &RtmpAttempt::messageReceived, this, &RemoteSharedObject::receive);
        connect(m_attempt, &RtmpAttempt::linkClosed, this, [this] {
            m_arrivals.clear();
            m_reader.reset();
        });
    }
    send({Event::Use});
}

RemoteSharedObject::~RemoteSharedObject()
{
    send({Event::Release});
}

Value RemoteSharedObject::slot(const QString &name) const
{
    return m_slots.value(name);
}

QStringList RemoteSharedObject::slotNames() const
{
    return m_slots.names();
}

void RemoteSharedObject::setSlot(const QString &name, const Value &value)
{
    if (!value.isNull()) {
        if (m_openWrites.size() == maxOpenWrites)
            m_openWrites.pop_front();
        m_openWrites.push_back({name, value, slot(name)});
    }
    m_slots.set(name, value);
    send({value.isNull() ? Event::RequestRemove : Event::RequestChange, name, value});
}

void RemoteSharedObject::forget(const QString &name)
{
    m_slots.set(name, nullptr);
}

void RemoteSharedObject::send(const SharedObjectEvent &event)
{
    if (m_attempt)
        m_attempt->send(SharedObjectMessage{m_name, m_version, {event}}.toMessage());
}

void RemoteSharedObject::receive(const RtmpMessage &wire)
{
    if (wire.type != RtmpMessage::Type::SharedObject || ByteReader(wire.body).text() != m_name)
        return;
    m_arrivals.push_back(wire.body);
    if (m_arrivals.size() == 1)
        readArrivals();
}

void RemoteSharedObject::readArrivals()
{
    const QPointer self(this);
    while (self && !m_arrivals.empty()) {
        if (!m_reader)
            m_reader = std::make_unique<SharedObjectReader>(m_arrivals.front());
        if (!m_reader->read(eventsPerSlice)) {
            QMetaObject::invokeMethod(this, &RemoteSharedObject::readArrivals, Qt::QueuedConnection);
            return;
        }
        const auto message = std::exchange(m_reader, {})->result();
        m_arrivals.pop_front();
        if (!message) {
            m_arrivals.clear();
            if (m_attempt)
                m_attempt->abort();
            return;
        }
        take(*message);
    }
}

void RemoteSharedObject::take(const SharedObjectMessage &message)
{
    QList<SlotChange> changes;
    const auto has = [&message](Event type) {
        return std::ranges::count(message.events, type, &SharedObjectEvent::type) > 0;
    };
    const bool isFirst = !m_isSynchronized;
    if (isFirst) {
        // Anything earlier was meant for an object of the same name that has been released.
        if (!has(Event::Clear) && !has(Event::UseSuccess))
            return;
        m_isSynchronized = true;
        if (!has(Event::Clear))
            changes.append(*apply({Event::Clear}, false));
    }
    // Every change of the object makes a new version. One that is not new either goes on with the slots
    // stored or has been taken already, as a message that comes again; of that, only a refusal counts,
    // as it changes nothing.
    const bool goesOnStored = !isFirst && !has(Event::Clear) && message.version == m_storedVersion;
    const bool isNew = isFirst || goesOnStored || message.version > m_version;
    const bool isStart = isNew && (isFirst || has(Event::Clear));
    if (isStart)
        m_storedVersion = message.version;
    else if (isNew && !goesOnStored)
        m_storedVersion.reset();
    if (isNew)
        m_version = message.version;
    for (const SharedObjectEvent &event : message.events) {
        if (!isNew && event.type != Event::Status)
            continue;
        if (const auto change = apply(event, m_storedVersion.has_value()))
            changes.append(*change);
    }
    if (m_slots.size() > maxSlots) {
        m_arrivals.clear();
        if (m_attempt)
            m_attempt->abort();
        emit overflowed();
    } else if (!changes.isEmpty()) {
        emit synchronized(changes);
    }
}

std::optional<SlotChange> RemoteSharedObject::apply(const SharedObjectEvent &event, bool isStored)
{
    switch (event.type) {
    case Event::Clear:
        m_slots.clear();
        return SlotChange{Code::Clear};
    case Event::Change:
        m_slots.set(event.name, event.value);
        return SlotChange{Code::Change, event.name, isStored};
    case Event::Remove:
        m_slots.set(event.name, nullptr);
        return SlotChange{Code::Delete, event.name};
    case Event::Success:
        confirmWrite(event.name);
        return SlotChange{Code::Success, event.name};
    case Event::Status:
        return event.value == "error" ? undoWrite() : std::nullopt;
    default:
        return std::nullopt;
    }
}

void RemoteSharedObject::confirmWrite(const QString &name)
{
    // Another's change that the server took before ours may have replaced the value meanwhile.
    const auto write = std::ranges::find(m_openWrites, name, &Write::name);
    if (write == m_openWrites.end())
        return;
    m_slots.set(name, write->value);
    m_openWrites.erase(write);
}

std::optional<SlotChange> RemoteSharedObject::undoWrite()
{
    // A refusal names no slot, but answers come in the order of the writes.
    if (m_openWrites.empty())
        return std::nullopt;
    const Write write = m_openWrites.front();
    m_openWrites.pop_front();
    if (slot(write.name) == write.value)
        m_slots.set(write.name, write.replaced);
    return SlotChange{Code::Reject, write.name};
}
