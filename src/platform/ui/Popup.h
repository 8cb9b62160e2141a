#pragma once

#include "platform/core/Value.h"
#include "platform/ui/Presentable.h"

#include <QRectF>

struct PopupResult {
    bool commit = false;
    Value data;
};

/// A modal pop-up for one use: the stage opens it, it closes with exactly one result, and it is then dropped.
class Popup : public Presentable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the stage")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY closed)
    Q_PROPERTY(QRectF geometry READ geometry NOTIFY geometryChanged)
    /// The height that the layout needs.
    Q_PROPERTY(qreal contentHeight MEMBER m_contentHeight NOTIFY geometryChanged)

public:
    /// They bound the size that a pop-up takes by itself; a size given to `place` goes before them.
    struct Limits {
        qreal maximumWidth = 0;
        qreal minimumHeight = 0;
    };

    bool isOpen() const { return m_isOpen; }
    /// Does nothing once the pop-up has closed.
    void close(bool commit = false, const Value &data = {});
    Q_INVOKABLE void cancel() { close(); }

    QRectF geometry() const;
    /// Centres the pop-up on a screen of that size. Without a height it has its own.
    void place(QSizeF screen, qreal width, std::optional<qreal> height = {});

signals:
    void closed(const PopupResult &result);
    void geometryChanged();

protected:
    explicit Popup(Limits limits);

private:
    const Limits m_limits;
    bool m_isOpen = true;
    QSizeF m_screen;
    qreal m_width = m_limits.maximumWidth;
    std::optional<qreal> m_height;
    qreal m_contentHeight = 0;
};
