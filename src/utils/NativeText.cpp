/*
 * Wraps a QML text field in a painted item that fixes its own height from the font, the line count
 * and the border. Setters store a value or pass it to the field, then call render, which does
 * nothing without a window, so the first layout comes when the item enters one. Leaving the window
 * gives up the field for good, and the null checks then turn later calls into no-ops.
 */
#include "utils/NativeText.h"

#include <QPainter>
#include <QQmlComponent>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QTextLayout>

#include <cmath>

namespace {

constexpr int spareHeight = 4;

qreal nearest(qreal value)
{
    // Halves go up on both sides of zero: -2.5 gives -2, where std::round gives -3.
    return std::floor(value + 0.5);
}

qreal lineHeightOf(const QFont &font)
{
    QTextLayout sample("QQQ", font);
    sample.beginLayout();
    const QTextLine line = sample.createLine();
    sample.endLayout();
    return line.ascent() + line.descent();
}

} // namespace

NativeText::NativeText(QQmlEngine &engine, uint lines)
    : m_lines(lines)
{
    QQmlComponent component(&engine, QUrl("qrc:/qml/Pelora/Skin/NativeTextField.qml"));
    m_field = qobject_cast<QQuickItem *>(component.createWithInitialProperties({{"multiline", multiline()}}));
    // The first parent owns the field, the second puts it on the screen.
    m_field->setParent(this);
    m_field->setParentItem(this);
}

void NativeText::setBorderThickness(uint thickness)
{
    m_borderThickness = thickness;
    render();
}

void NativeText::setBorderColor(uint color)
{
    m_borderColor = color;
    render();
}

void NativeText::setBorderCornerSize(uint size)
{
    m_borderCornerSize = size;
    render();
}

void NativeText::setFontSize(int size)
{
    pass("font.pixelSize", size);
    render();
}

int NativeText::selectionActiveIndex() const
{
    return m_field ? m_field->property("cursorPosition").toInt() : 0;
}

int NativeText::selectionAnchorIndex() const
{
    if (!m_field)
        return 0;
    const int start = m_field->property("selectionStart").toInt();
    // The anchor is the end without the cursor: in a selection from 2 to 5 it is 5 when the cursor
    // is at 2, and 2 when the cursor is at 5.
    return start == selectionActiveIndex() ? m_field->property("selectionEnd").toInt() : start;
}

void NativeText::assignFocus()
{
    if (m_field)
        m_field->forceActiveFocus();
}

void NativeText::selectRange(int anchor, int active)
{
    if (m_field)
        QMetaObject::invokeMethod(m_field, "select", Q_ARG(int, anchor), Q_ARG(int, active));
}

void NativeText::freeze()
{
    if (!window() || !m_field)
        return;
    // Grabbed while the field still shows; once hidden, it would be missing from the picture.
    const QImage screen = window()->grabWindow();
    const qreal ratio = screen.devicePixelRatio();
    const QRectF viewPort = m_field->mapRectToScene(QRectF({}, m_field->size()));
    m_snapshot = screen.copy(QTransform::fromScale(ratio, ratio).mapRect(viewPort).toRect());
    m_field->setVisible(false);
    update();
}

void NativeText::unfreeze()
{
    if (!m_field)
        return;
    m_snapshot = {};
    m_field->setVisible(true);
    update();
}

void NativeText::paint(QPainter *painter)
{
    if (!m_field)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawImage(QRectF(m_field->position(), m_field->size()), m_snapshot);
    if (m_borderThickness > 0) {
        const qreal radius = m_borderCornerSize / 2.0;
        painter->setPen(QPen(QColor(m_borderColor), m_borderThickness));
        painter->drawRoundedRect(QRectF(0, 0, width() - m_borderThickness, height()), radius, radius);
    }
}

void NativeText::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickPaintedItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    // Only a wrapper that was on the screen hears that it has none.
    if (data.window) {
        render();
    } else if (m_field) {
        // Hidden at once, because deleteLater waits for the event loop.
        m_field->setVisible(false);
        m_field->deleteLater();
        m_field.clear();
    }
}

void NativeText::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // setSize leads back into this method, where the size now matches and render runs. A width of
    // 120.7 becomes 120.
    if (const QSizeF allowed(std::trunc(width()), m_renderedHeight); size() != allowed)
        setSize(allowed);
    else
        render();
}

void NativeText::pass(const char *name, const QVariant &value)
{
    if (m_field)
        QQmlProperty::write(m_field, name, value);
}

void NativeText::render()
{
    if (!window() || !m_field)
        return;

    const auto font = m_field->property("font").value<QFont>();
    const qreal lineHeight = lineHeightOf(font);

    // Stored before setHeight, whose geometryChange would otherwise force the old height back. Two
    // lines of 18.6 with a border of 1 give 37.2 + 2 + 4, cut to 43.
    m_renderedHeight = std::trunc(lineHeight * m_lines + 2 * m_borderThickness + spareHeight);
    setHeight(m_renderedHeight);
    // Rounded in the parent's coordinates, then made relative: x 10.3 with a border of 1 gives 11
    // - 10.3 = 0.7, so the field lands on 11.
    m_field->setPosition(QPointF(nearest(x() + m_borderThickness), nearest(y() + m_borderThickness))
                         - position());
    m_field->setSize(
        {nearest(width() - 2.5 * m_borderThickness), nearest((2 * lineHeight - font.pixelSize()) * m_lines)});
    update();
}
