#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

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
    /// Where the age check is pushed; without one it is not offered.
    std::function<PageStack &()> ageCheckStack;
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

    explicit Entry(EntryPlace place);

    const EntryPlace &place() const { return m_place; }
    /// The watch gate, the busy test and the adult check. Each explains its own refusal.
    bool admits(bool isAdult);
    /// Sends a request to a deal route. A grant leaves the entry under way; all else ends it.
    void deal(const QString &route, const Value &fields, AnswerHandler granted, AnswerHandler refused);
    void offerHeartStore(const Value &answer);

private:
    const EntryPlace m_place;
};
