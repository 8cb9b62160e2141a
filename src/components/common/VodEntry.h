#pragma once

#include "components/common/Entry.h"
#include "events/ChannelInfoEvent.h"

/// The road into a recording, by way of its purchase if the service asks for one.
class VodEntry : public Entry
{
    Q_OBJECT

public:
    explicit VodEntry(EntryPlace place);

    void watchStart(const ChannelInfoEvent &event);

signals:
    /// The recording is `vod_now_data`, and its grant `vod_watch_data`.
    void granted();

private:
    void requestStartWatchAPI(const Value &vod_temp_data, const QString &action);
    void banWatchHandler(const Value &vod_temp_data, const Value &answer);
};
