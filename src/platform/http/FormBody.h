#pragma once

#include "platform/core/Value.h"

#include <QIODevice>

class QNetworkReply;

/// The form-encoded body of a post. Qt silently sends a request again when the connection breaks before the
/// answer, which could pay twice; this body prevents that by refusing to be rewound, except for a redirect.
class FormBody : public QIODevice
{
public:
    explicit FormBody(const Value &fields);

    void belongTo(QNetworkReply *reply);

    qint64 size() const override { return m_bytes.size(); }
    bool reset() override;

private:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

    QByteArray m_bytes;
    bool m_isAnswered = false;
};
