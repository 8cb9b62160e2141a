#pragma once

#include "platform/rtmp/RtmpMessage.h"

/// Cuts messages into chunks. Each message gets a full header, so timestamps may jump, wrap or go back.
class ChunkWriter
{
public:
    /// The first message is preceded by the one that announces the chunk size.
    void append(QByteArray &out, const RtmpMessage &message);

private:
    bool m_hasAnnouncedSize = false;
};
