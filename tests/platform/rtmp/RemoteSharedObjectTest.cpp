/*
 * Runs RemoteSharedObject against a sandbox server, over real connections. User notes every
 * synchronized signal as one line of text, so the tests compare lists of lines, which also fixes
 * the order and grouping of changes. Where SharedObjectHost plays the server's part, the two sides
 * talk by themselves. Other tests remove the host and send hand-made messages through
 * tellFirstPeer(), to produce orders and versions that the host would not.
 */
#include "platform/rtmp/RemoteSharedObject.h"
#include "platform/rtmp/RtmpAttempt.h"
#include "platform/rtmp/RtmpConnection.h"
#include "sandbox/rtmp/SharedObjectHost.h"
#include "support/core/Testing.h"

using Event = SharedObjectEvent::Type;

namespace {

struct Server {
    void tellFirstPeer(std::vector<SharedObjectEvent> events, quint32 version = 1)
    {
        rtmp.peers().first()->send(SharedObjectMessage{"room", version, std::move(events)}.toMessage());
    }

    sandbox::RtmpServer rtmp{"chat"};
    // Optional, so that a test can take the host away and leave the connection to messages of its
    // own.
    std::optional<sandbox::SharedObjectHost> host{rtmp};
};

/// A user of the object "room", who notes each change list as one line.
struct User : QObject {
    explicit User(const Server &server)
    {
        connection.connectTo(server.rtmp.address());
        AWAIT(connection.isConnected());
        use();
    }

    // Enters the room with a new object. A former one is destroyed first, and its connections go
    // with it, while `heard` carries on.
    void use()
    {
        room.emplace(connection, "room");
        connect(&*room, &RemoteSharedObject::synchronized, this, [this](const QList<SlotChange> &changes) {
            // Indexed by the number of the change code, so the order must match that enumeration.
            // "clear" has no space after it because it comes without a slot name.
            static const QStringList codes{"clear", "change ", "success ", "reject ", "delete "};
            QStringList line;
            for (const auto &[code, name, isStored] : changes)
                line.append(codes[int(code)] + name);
            heard.append(line.join(", "));
        });
    }

    RtmpConnection connection;
    std::optional<RemoteSharedObject> room;
    QStringList heard;
};

} // namespace

class RemoteSharedObjectTest : public QObject
{
    Q_OBJECT

private slots:
    void twoUsersSeeEachOthersWrites()
    {
        Server server;
        server.host->setSlot("room", "z", 1);
        server.host->setSlot("elsewhere", "x", 1);
        User writer(server);
        const Value record = Value::record({{"action", "add"}});
        // Written before the first synchronization has arrived; the success is still reported
        // after it.
        writer.room->setSlot("a", record);
        AWAIT_EQ(writer.heard, QStringList{"clear, change z", "success a"});
        QVERIFY(writer.room->slot("a").isSameAs(record));

        User reader(server);
        AWAIT_EQ(reader.heard, QStringList{"clear, change z, change a"});
        QCOMPARE(reader.room->slotNames(), (QStringList{"z", "a"}));
        // slot() gives a value that shares its content with the stored one. set() changes it in
        // place, and setSlot() is what sends it to the others.
        writer.room->slot("a").set("action", "mute");
        writer.room->setSlot("a", writer.room->slot("a"));
        // Writing null deletes the slot, and the writer too hears "delete", not "success".
        writer.room->setSlot("z", nullptr);
        AWAIT_EQ(reader.heard.mid(1), QStringList{"change a", "delete z"});
        AWAIT_EQ(writer.heard.mid(2), QStringList{"success a", "delete z"});
        QCOMPARE(reader.room->slot("a")["action"], "mute");

        // The first peer is the writer, who connected first. When its connection ends, the slot it
        // owns goes as well.
        server.host->setOwner("room", "a", server.rtmp.peers().first());
        writer.connection.close();
        AWAIT(reader.room->slotNames().isEmpty());
        // Destroying the object leaves the room, though the connection stays up.
        reader.room.reset();
        AWAIT(server.host->users("room").isEmpty());
    }

    void eachSuccessShowsWhatWasWritten()
    {
        Server server;
        User user(server);
        AWAIT(!user.heard.isEmpty());
        Value seen = Value::list();
        connect(&*user.room, &RemoteSharedObject::synchronized, [&] { seen.append(user.room->slot("n")); });

        user.room->setSlot("n", "first");
        user.room->setSlot("n", "second");
        // The host takes this value at once, while both writes are still on their way. In each
        // signal the slot must show the value of that very message, so "overtaking" comes first.
        server.host->setSlot("room", "n", "overtaking");
        AWAIT_EQ(seen, Value::list({"overtaking", "first", "second"}));
    }

    void followsAServerOfOtherHabits()
    {
        Server server;
        server.host.reset();
        User user(server);
        // Comes before UseSuccess, so it is ignored. The next message has no Clear, yet the first
        // synchronization still begins with "clear".
        server.tellFirstPeer({{Event::Change, "stale", 1}});
        server.tellFirstPeer({{Event::UseSuccess}, {Event::Change, "n", 1}});
        AWAIT_EQ(user.heard, QStringList{"clear, change n"});

        user.room->setSlot("n", 2);
        // The status does not name a slot; the refusal is matched to the write that is waiting,
        // and the old value 1 stays.
        server.tellFirstPeer({{Event::Status, "SharedObject.NoWriteAccess", "error"}});
        AWAIT_EQ(user.heard.last(), "reject n");
        QCOMPARE(user.room->slot("n"), 1);

        // The body ends inside the version. This closes the connection, but the slots keep their
        // last values.
        server.rtmp.peers().first()->send(
            {.type = RtmpMessage::Type::SharedObject, .body = QByteArray::fromHex("0004726f6f6d 00")});
        AWAIT(!user.connection.isOpen());
        QCOMPARE(user.room->slot("n"), 1);
    }

    /// A message that comes again, or late, changes nothing; a refusal makes no version of its own.
    void takesEachVersionOnce()
    {
        Server server;
        server.host.reset();
        User user(server);
        server.tellFirstPeer({{Event::UseSuccess}, {Event::Clear}, {Event::Change, "n", 1}});
        server.tellFirstPeer({{Event::UseSuccess}, {Event::Clear}, {Event::Change, "n", 1}});
        server.tellFirstPeer({{Event::Change, "line", "안녕"}}, 2);
        server.tellFirstPeer({{Event::Change, "line", "안녕"}}, 2);
        server.tellFirstPeer({{Event::Change, "n", 0}}, 1);
        user.room->setSlot("n", 2);
        // Carries version 2, which has been taken already, and must still reject the write. Were
        // it dropped like the repeated changes above, "reject n" would be missing.
        server.tellFirstPeer({{Event::Status, "SharedObject.NoWriteAccess", "error"}}, 2);
        server.tellFirstPeer({{Event::Remove, "line"}}, 3);
        AWAIT_EQ(user.heard, (QStringList{"clear, change n", "change line", "reject n", "delete line"}));
        QCOMPARE(user.room->slot("n"), 1);
    }

    void takesInAFullRoomAndABurstOfChanges()
    {
        constexpr int slotCount = 5000;
        Server server;
        for (int index = 0; index < slotCount; ++index)
            server.host->setSlot("room", QString::number(index), Value::record({{"idx", index}}));
        // Sends a change right behind the full list, so that it arrives while the list is still
        // being read.
        connect(&*server.host, &sandbox::SharedObjectHost::used,
                [&] { server.host->setSlot("room", "late", 1); });
        User user(server);
        // The list is read a slice at a time, with the event loop turning between; what comes next waits.
        bool isReadInSlices = false;
        connect(user.connection.findChild<RtmpAttempt *>(), &RtmpAttempt::messageReceived,
                [&] { isReadInSlices |= user.heard.isEmpty(); });
        AWAIT_EQ(user.heard.size(), 2);
        QVERIFY(isReadInSlices);
        QCOMPARE(user.heard.last(), "change late");
        QCOMPARE(user.room->slotNames(), server.host->slotNames("room"));

        server.host->removeSlots("room");
        // The two lines so far, then one for each removed slot: 5000 and "late".
        AWAIT_EQ(user.heard.size(), 2 + slotCount + 1);
        QVERIFY(user.room->slotNames().isEmpty());
    }

    void staysOffALaterConnectAndMayGoInsideItsSignal()
    {
        Server server;
        User user(server);
        AWAIT(!user.heard.isEmpty());
        user.connection.connectTo(server.rtmp.address());
        AWAIT(user.connection.isConnected());
        // The object belongs to the earlier connect, so this write must not reach the server. If
        // it did, the new object would hear "clear, change old".
        user.room->setSlot("old", 1);

        user.use();
        // Connected after the slot that fills `heard`, so the line is noted before the object is
        // destroyed in the middle of its own signal.
        connect(&*user.room, &RemoteSharedObject::synchronized, [&] { user.room.reset(); });
        AWAIT(!user.room && server.host->users("room").isEmpty());
        QCOMPARE(user.heard, (QStringList{"clear", "clear"}));
    }
};

QTEST_GUILESS_MAIN(RemoteSharedObjectTest)
#include "RemoteSharedObjectTest.moc"
