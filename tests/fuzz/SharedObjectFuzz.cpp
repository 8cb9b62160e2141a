#include "platform/rtmp/SharedObjectMessage.h"

// Seed: 000172 00000003 00000000 00000000 0b 00000000 08 00000000 04 00000008 000174 0200026869
// Seed: 000172 00000004 00000000 00000000 05 00000003 00016e 09 00000003 000174 07 00000006 000163 00016c

/// Whatever is read can be written, and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (const auto message = SharedObjectMessage::parse({data, qsizetype(size)})) {
        const auto again = SharedObjectMessage::parse(message->toMessage().body);
        if (again.value().events.size() != message->events.size())
            std::abort();
    }
    return 0;
}
