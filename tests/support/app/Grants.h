/*
 * Writes a channel's or a recording's data from the sandbox straight into URLManager's static
 * slots, so a test can go on from there without tapping through a list.
 */
#pragma once

#include "sandbox/world/Wire.h"
#include "support/app/TestApp.h"
#include "utils/URLManager.h"

// Both leave the slots as a list does when it hands over to the room.

inline void grantChannel(TestApp &app, const QString &code)
{
    sandbox::World &world = app.sandbox.world();
    const sandbox::Channel &channel = app.sandbox.channel(code);
    const Value media = sandbox::wire::media(world, channel);
    URLManager::live_watch_data = Value::record({{"media", media}});
    URLManager::channel_now_data =
        ChannelInfo::buildChannelInfo(sandbox::wire::directoryItem(world, channel));
    // Set after buildChannelInfo, which makes the object; the stream uses the same media as
    // live_watch_data.
    URLManager::channel_now_data->title = channel.title;
    URLManager::channel_now_data->setStream(media);
}

inline void grantRecording(TestApp &app, const QString &code)
{
    URLManager::vod_watch_data = URLManager::vod_now_data =
        sandbox::wire::recording(app.sandbox.world(), app.sandbox.recording(code), nullptr);
}
