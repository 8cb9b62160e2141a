#pragma once

#include "components/ChattingComponent.h"
#include "sandbox/world/Wire.h"
#include "support/app/TestApp.h"
#include "utils/URLManager.h"

/// A room that only notes what the panel and the menu ask of it.
struct NotingRoom final : ChatPanelHost, ViewerMenuHost {
    QString currentOrient() const override { return "default"; }
    void setPolice(const Value &viewer) override { note("report", viewer); }
    void setManager(const Value &viewer) override { note("manager", viewer); }
    void setMute(const Value &viewer) override { note("mute", viewer); }
    void setKickout(const Value &viewer, const QString &type, const QString &message) override
    {
        note(type + ' ' + message, viewer);
    }

    void note(const QString &action, const Value &viewer) { asked << viewer["id"].toText() + ": " + action; }

    QStringList asked;
};

/// A logged-in user with a chat panel, about to enter the chat of the free channel, whose caster is "haneul".
struct ChatVisit {
    explicit ChatVisit(const QString &userId = "viewer")
        : id(userId)
    {
        app.startAs(id);
        tuneTo(sandbox::Live::free);
        QObject::connect(&chat, &Chatting::close,
                         [this](const BroadCastCloseEvent &event) { closes << event.closeType; });
    }

    /// Does what a list does before it opens the room.
    void tuneTo(const QString &channelCode)
    {
        code = channelCode;
        const sandbox::Channel &channel = app.sandbox.channel(code);
        sandbox::World &world = app.sandbox.world();
        URLManager::channel_now_data =
            ChannelInfo::buildChannelInfo(sandbox::wire::directoryItem(world, channel));
        if (id != channel.casterId) {
            URLManager::live_watch_data = Value::record({
                {"media", sandbox::wire::media(world, channel)},
                {"fan", sandbox::wire::fan(world.account(id), world.account(channel.casterId))},
            });
        }
    }

    /// Attaches the panel, and stops the clock once the user is in the chat.
    void enter()
    {
        app.clock.setMode(TestClock::Mode::Frozen);
        const size_t joins = server().calls("addClient").size();
        chat.attach();
        expect([&] { return server().calls("addClient").size() > joins; }, "the user has joined");
        sync();
    }

    /// Waits until the server and the client have handled all that the other has sent so far.
    void sync()
    {
        for (int trip = 0; trip < 2; ++trip) {
            if (!chat.soList())
                return;
            bool isBack = false;
            QObject listener;
            QObject::connect(
                chat.soList(), &RemoteSharedObject::synchronized, &listener,
                [&](const QList<SlotChange> &changes) { isBack |= changes.last().name == "echo"; });
            chat.soList()->setSlot("echo", trip);
            expect([&] { return isBack || !chat.soList(); }, "the chat server has answered");
        }
    }

    /// The texts of the rows, once all that is on its way has come and been shown.
    QStringList lines()
    {
        sync();
        app.clock.advance(200ms);
        QStringList texts;
        for (const ChannelChatListRenderer &row : chat.msgListArr()->rows())
            texts << seen(row.sendMsg);
        return texts;
    }

    QString lastLine() { return QStringList(QStringList{""} + lines()).last(); }

    void say(const QString &text)
    {
        chat.setInputText(text);
        chat.sendInput();
    }

    sandbox::ChatServer &server() { return app.sandbox.chatServer(); }
    sandbox::ChatRoom &room() { return app.sandbox.room(code); }
    sandbox::Participant caster() { return app.sandbox.casterOf(code); }
    sandbox::Participant guest(const QString &guestId) { return app.sandbox.join(code, guestId); }
    sandbox::Administrator staff() { return app.sandbox.administrator(code); }

    TestApp app;
    NotingRoom host;
    ChattingComponent chat{host};
    QString id;
    QString code;
    QList<CloseType> closes;
};
