#pragma once

#include <QByteArray>
#include <QString>

/// Reads big-endian fields. Reading past the end gives zeros and marks the reader as failed, so a parser
/// checks once, when it is done.
class ByteReader
{
public:
    explicit ByteReader(QByteArrayView bytes)
        : m_rest(bytes)
    {
    }

    QByteArrayView take(qsizetype count);
    /// An unsigned number of one to four bytes.
    quint32 number(int width);
    /// UTF-8 behind a byte count of the given width.
    QString text(int countWidth = 2);

    QByteArrayView rest() const { return m_rest; }
    /// Also true once the reader has failed.
    bool atEnd() const { return m_rest.isEmpty(); }
    bool hasFailed() const { return m_hasFailed; }
    void fail();

private:
    QByteArrayView m_rest;
    bool m_hasFailed = false;
};

/// The writing side of `ByteReader`.
namespace Bytes {

constexpr qsizetype maxShortTextSize = 0xFFFF;

void appendNumber(QByteArray &out, quint32 number, int width);
/// UTF-8 behind a 16-bit byte count; what does not fit is cut.
void appendText(QByteArray &out, const QString &text);

} // namespace Bytes
