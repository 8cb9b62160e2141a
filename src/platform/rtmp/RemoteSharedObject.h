#pragma once

#include "platform/rtmp/SharedObjectMessage.h"
#include "platform/rtmp/SlotTable.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <deque>

class RtmpAttempt;
class RtmpConnection;

struct SlotChange {
    enum class Code { Clear, Change, Success, Reject, Delete };

    Code code = Code::Change;
    /// Empty for `Clear`.
    QString name;
    /// A slot that the object held before the user came: of the first synchronisation, which a server may
    /// carry on over further messages of the same version.
    bool isStored = false;
};

/// The local copy of a non-persistent shared object on a connection's server. It starts to use the object
/// when it is made, on a connection that is connected, and may outlive that connection.
class RemoteSharedObject : public QObject
{
    Q_OBJECT

public:
    /// A local copy that grows past this ends the connection.
    static constexpr qsizetype maxSlots = 100'000;

    RemoteSharedObject(RtmpConnection &connection, const QString &name);
    /// Releases the object.
    ~RemoteSharedObject() override;

    /// The very record that the slot holds, or null.
    Value slot(const QString &name) const;
    /// In the order of their arrival.
    QStringList slotNames() const;
    /// Changes the local copy at once and always sends the write. Null deletes the slot.
    void setSlot(const QString &name, const Value &value);
    /// Drops the slot from the local copy alone, for a user who has no further need of it.
    void forget(const QString &name);

signals:
    /// One message of the server, already applied. The first list opens with `Clear`.
    void synchronized(const QList<SlotChange> &changes);
    /// The local copy has grown past its bound, and the connection has been ended for it.
    void overflowed();

private:
    /// A write that the server has not answered yet.
    struct Write {
        QString name;
        Value value;
        Value replaced;
    };

    void send(const SharedObjectEvent &event);
    void receive(const RtmpMessage &wire);
    /// Reads the messages that have come, a slice at a time, and lets the event loop turn between slices.
    void readArrivals();
    void take(const SharedObjectMessage &message);
    std::optional<SlotChange> apply(const SharedObjectEvent &event, bool isStored);
    void confirmWrite(const QString &name);
    std::optional<SlotChange> undoWrite();

    QPointer<RtmpAttempt> m_attempt;
    QString m_name;
    quint32 m_version = 0;
    bool m_isSynchronized = false;
    /// The version of the first synchronisation, while the messages that go on with it may still come.
    std::optional<quint32> m_storedVersion;
    SlotTable m_slots;
    std::deque<Write> m_openWrites;
    /// The bodies of the messages that wait for the first to be read.
    std::deque<QByteArray> m_arrivals;
    std::unique_ptr<SharedObjectReader> m_reader;
};
