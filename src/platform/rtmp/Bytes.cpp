/*
 * Cuts fields off the front of a view, and appends them to an array, high byte first. All reads go
 * through `take`, whose one check against the end covers them.
 */
#include "platform/rtmp/Bytes.h"

QByteArrayView ByteReader::take(qsizetype count)
{
    if (count > m_rest.size()) {
        fail();
        return {};
    }
    return std::exchange(m_rest, m_rest.sliced(count)).first(count);
}

quint32 ByteReader::number(int width)
{
    quint32 result = 0;
    for (const char byte : take(width))
        result = result << 8 | quint8(byte);
    return result;
}

QString ByteReader::text(int countWidth)
{
    return QString::fromUtf8(take(number(countWidth)));
}

void ByteReader::fail()
{
    // Emptied so that loops which wait for the end stop, and later numbers read as 0.
    m_rest = {};
    m_hasFailed = true;
}

void Bytes::appendNumber(QByteArray &out, quint32 number, int width)
{
    while (width-- > 0)
        out.append(char(number >> 8 * width));
}

void Bytes::appendText(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8().left(maxShortTextSize);
    appendNumber(out, utf8.size(), 2);
    out.append(utf8);
}
