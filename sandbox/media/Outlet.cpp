/*
 * Wraps stream events and metadata into messages for one of a client's message streams. The
 * control event goes out before the status report, both under the outlet's id.
 */
#include "sandbox/media/Outlet.h"

#include "platform/rtmp/Amf0.h"

namespace sandbox {

void Outlet::begin(const QString &code) const
{
    peer->send(UserControl{UserControl::Event::StreamBegin, id}.toMessage());
    report(code);
}

void Outlet::end(const QString &code) const
{
    peer->send(UserControl{UserControl::Event::StreamEnd, id}.toMessage());
    report(code);
}

void Outlet::sendMetadata(const Value &metadata) const
{
    peer->send(
        {.type = RtmpMessage::Type::Data, .streamId = id, .body = Amf0::write({"onMetaData", metadata})});
}

} // namespace sandbox
