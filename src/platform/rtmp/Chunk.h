#pragma once

#include <QtGlobal>

/// What the reader and the writer of chunks agree on.
namespace Chunk {

/// The top two bits of a chunk's first byte: how much of the header is spelled out.
enum class Form : quint8 { Full, SameStream, DeltaOnly, Bare };

constexpr int formShift = 6;
constexpr qsizetype initialSize = 128;
/// In the 24-bit time field, this says that a 32-bit one follows the header.
constexpr quint32 extendedTime = 0xFFFFFF;

} // namespace Chunk
