/*
 * Encodes the fields of a record once, in the constructor, and serves the bytes as a read-only
 * device whose reset() decides whether Qt may send them again.
 */
#include "platform/http/FormBody.h"

#include <QNetworkReply>

FormBody::FormBody(const Value &fields)
{
    QByteArrayList pairs;
    for (const auto &[name, value] : fields.entries())
        pairs << QUrl::toPercentEncoding(name, "[]") + '=' + QUrl::toPercentEncoding(value.toText());
    m_bytes = pairs.join('&');
    QIODevice::open(ReadOnly | Unbuffered);
}

void FormBody::belongTo(QNetworkReply *reply)
{
    setParent(reply);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { m_isAnswered = true; });
}

bool FormBody::reset()
{
    // Each call uses up the flag, so one set of answer headers allows one rewind; at position 0
    // nothing has been read yet, and a reset repeats nothing.
    const bool mayRewind = std::exchange(m_isAnswered, false) || pos() == 0;
    return mayRewind && QIODevice::reset();
}

qint64 FormBody::readData(char *data, qint64 maxSize)
{
    const qint64 count = std::min(maxSize, size() - pos());
    std::copy_n(m_bytes.constData() + pos(), count, data);
    return count;
}
