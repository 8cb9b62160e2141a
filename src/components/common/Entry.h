#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

#include <any>

class LiveRoom;
class Page;
class PageStack;
class VodRoom;

/// How the road into a channel or a recording depends on where its list stands.
struct EntryPlace {
    static EntryPlace onPage(Page &page);
    static EntryPlace inRoom(LiveRoom &room);
    static EntryPlace inRoom(VodRoom &room);

    /// The user is watching already, so there is no watch gate to pass.
    bool isInRoom = false;
    QString busyText = "방송 입장 중 입니다.";
    /// The stack of the list's tab. A grant that comes when the list has gone opens the room there.
    std::function<PageStack &()> stack;
    /// The age check is pushed on that stack, if it is offered.
    bool offersAgeCheck = false;
    std::function<bool()> hasHostLeft;
};

/// The stretch of the road from a tap to a grant that channels and recordings share. Each step hands its
/// record on to the next, so an answer always meets the record that its request was about.
class Entry : public QObject
{
    Q_OBJECT

public:
    /// From a tap until what it chose is open, or refused; further taps are turned away meanwhile.
    bool enter_view_on = false;

signals:
    void requestRunning(bool isRunning);

protected:
    using AnswerHandler = Callback<const Value &>;
    /// Writes the slots of a grant, and gives the data of the room that it opens.
    using GrantTaker = std::function<std::any(const Value &answer)>;

    explicit Entry(EntryPlace place);

    const EntryPlace &place() const { return m_place; }
    /// The watch gate, the busy test and the adult check. Each explains its own refusal.
    bool admits(bool isAdult);
    /// Sends a request to a deal route. A grant leaves the entry under way; all else ends it.
    /// Once the user has chosen, no answer is lost with his list: when that has gone meanwhile, a grant opens
    /// the room with what `takeGrant` gives on the list's tab, and a refusal is told, unless it only offers
    /// a payment that the list would have asked about.
    void deal(const QString &route, const Value &fields, AnswerHandler granted, AnswerHandler refused,
              GrantTaker takeGrant);
    void offerHeartStore(const Value &answer);

private:
    const EntryPlace m_place;
};
