#include "platform/rtmp/Amf0.h"
#include "platform/rtmp/RtmpMessage.h"

// Seed: 02 0004 706c6179 003ff0000000000000 05 0a 00000002 03 000162 0101 000009 070001
// Seed: 08 00000001 000130 10 000143 000164 0b 4000000000000000 0000 000009 000009 0c 00000001 78

/// Whatever is read can be written, and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    RtmpCommand::parse(bytes);
    if (const auto values = Amf0::readAll(bytes)) {
        if (Amf0::readAll(Amf0::write(*values)).value().size() != values->size())
            std::abort();
    }
    return 0;
}
