#include "platform/rtmp/Handshake.h"

#include <QRandomGenerator>

namespace {

constexpr char version = 3;
constexpr qsizetype blockSize = 1536;
constexpr qsizetype greetingSize = 1 + blockSize;
constexpr qsizetype totalSize = greetingSize + blockSize;

QByteArray greeting()
{
    // The block opens with a time and four zeros; anything but zeros there would ask for a signed handshake.
    constexpr qsizetype zeroCount = 8;
    QByteArray bytes = version + QByteArray(zeroCount, '\0');
    while (bytes.size() < greetingSize)
        bytes.append(char(QRandomGenerator::global()->generate()));
    return bytes;
}

} // namespace

Handshake::Handshake(Role role, QByteArray &out)
    : m_role(role)
{
    if (role == Role::Client)
        out.append(greeting());
}

QByteArrayView Handshake::read(QByteArrayView bytes, QByteArray &out)
{
    const qsizetype sizeBefore = m_received.size();
    const qsizetype count = std::min(bytes.size(), totalSize - sizeBefore);
    m_received.append(bytes.first(count));
    if (hasFailed())
        return {};
    if (sizeBefore < greetingSize && m_received.size() >= greetingSize) {
        if (m_role == Role::Server)
            out.append(greeting());
        out.append(m_received.sliced(1, blockSize));
    }
    return bytes.sliced(count);
}

bool Handshake::isDone() const
{
    return m_received.size() == totalSize;
}

bool Handshake::hasFailed() const
{
    return !m_received.isEmpty() && m_received.front() != version;
}
