#include "platform/rtmp/RtmpProtocol.h"

// Seed: 07 04 000010 000001 08 01000000 aa 44 000002 000002 09 bbbb 84 ffffff 01000000 cccc c4 01000000 dddd
// Seed: 01 02 000000 000004 01 00000000 00000004 0005 000000 000006 04 00000000 00060102 c005 0304
// Seed: 20 06 000100 000010 16 01000000 09 000001 00000100 000000 aa 0000000c

namespace {

std::vector<RtmpMessage> readInPieces(QByteArrayView input, qsizetype pieceSize)
{
    static const QByteArray handshake(1 + 2 * 1536, '\x03');
    RtmpProtocol protocol(Handshake::Role::Client);
    protocol.read(handshake);

    std::vector<RtmpMessage> messages;
    for (ByteReader bytes(input); !bytes.atEnd();) {
        const QByteArrayView piece = bytes.take(std::min(pieceSize, bytes.rest().size()));
        std::ranges::move(protocol.read(piece), std::back_inserter(messages));
    }
    return messages;
}

} // namespace

/// Where the network cuts the bytes, which the first one says, makes no difference.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteReader bytes({data, qsizetype(size)});
    const qsizetype pieceSize = 1 + bytes.number(1);
    if (readInPieces(bytes.rest(), pieceSize) != readInPieces(bytes.rest(), bytes.rest().size()))
        std::abort();
    return 0;
}
