/*
 * Gives RTMP status codes as compile-time Latin-1 constants, and one test that groups those ending
 * a publish. RtmpStream passes a server's code on as plain text, so it can be compared with these;
 * the match is exact, case included. As inline constants they share one definition among all the
 * sources that include them.
 */
#pragma once

#include <QString>

/// The status codes that connections and streams report.
namespace RtmpStatus {

inline constexpr QLatin1StringView connectSuccess("NetConnection.Connect.Success");
inline constexpr QLatin1StringView connectFailed("NetConnection.Connect.Failed");
inline constexpr QLatin1StringView connectRejected("NetConnection.Connect.Rejected");
inline constexpr QLatin1StringView connectClosed("NetConnection.Connect.Closed");
inline constexpr QLatin1StringView networkChange("NetConnection.Connect.NetworkChange");
inline constexpr QLatin1StringView callFailed("NetConnection.Call.Failed");

// RtmpStream also reports this one itself, when the server does not create the stream.
inline constexpr QLatin1StringView streamFailed("NetStream.Failed");
inline constexpr QLatin1StringView playStart("NetStream.Play.Start");
inline constexpr QLatin1StringView playStop("NetStream.Play.Stop");
inline constexpr QLatin1StringView streamNotFound("NetStream.Play.StreamNotFound");
inline constexpr QLatin1StringView publishNotify("NetStream.Play.PublishNotify");
inline constexpr QLatin1StringView unpublishNotify("NetStream.Play.UnpublishNotify");
inline constexpr QLatin1StringView pauseNotify("NetStream.Pause.Notify");
inline constexpr QLatin1StringView unpauseNotify("NetStream.Unpause.Notify");
inline constexpr QLatin1StringView seekNotify("NetStream.Seek.Notify");
inline constexpr QLatin1StringView bufferFull("NetStream.Buffer.Full");
inline constexpr QLatin1StringView bufferEmpty("NetStream.Buffer.Empty");
inline constexpr QLatin1StringView publishStart("NetStream.Publish.Start");
inline constexpr QLatin1StringView publishBadName("NetStream.Publish.BadName");
inline constexpr QLatin1StringView unpublishSuccess("NetStream.Unpublish.Success");

/// The server will not take the publish, or the stream has failed.
inline bool endsPublish(const QString &code)
{
    // Other codes, unpublishSuccess and connectClosed among them, give false, so the end of a
    // connection has to be noticed by other means.
    return code == publishBadName || code == streamFailed;
}

} // namespace RtmpStatus
