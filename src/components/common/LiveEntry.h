#pragma once

#include "components/common/Entry.h"
#include "events/ChannelInfoEvent.h"

/// The road into a live channel, for all four lists that show channels.
class LiveEntry : public Entry
{
    Q_OBJECT

public:
    /// `storeCodes` are the refusals that offer the heart store.
    LiveEntry(EntryPlace place, QStringList storeCodes);

    void enter(const ChannelInfoEvent &event);
    /// The two ends of the road, for a channel whose grant is in `live_watch_data`.
    void pushRoom(PageStack &navigator, const ChannelRef &channel);
    void switchRoom(LiveRoom &room, const ChannelRef &channel);

signals:
    void granted(const ChannelRef &channel);
    /// The service has refused with "fail": the channel is not as the list shows it.
    void failed();

private:
    bool hasRoomFor(const ChannelInfo &channel);
    void askPassword(const ChannelRef &channel);
    /// `extra` is the password of a "watch", or the hearts of a "spon".
    void requestStartWatchAPI(const ChannelRef &channel, const QString &action, const QString &extra = {});
    void banWatchHandler(const ChannelRef &channel, const Value &answer);

    const QStringList m_storeCodes;
};
