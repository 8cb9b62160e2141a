#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

/// Wraps a bare text field and draws a border around it. Its height follows from the font and the lines.
/// The field's signals, for changes, focus and keys, are those of `field()`. Taken off the screen, the
/// wrapper lets its field go for good: `field()` is then null, and the wrapper does nothing more.
class NativeText : public QQuickPaintedItem
{
    Q_OBJECT

public:
    NativeText(QQmlEngine &engine, uint lines = 1);

    QQuickItem *field() const { return m_field; }

    void setBorderThickness(uint thickness);
    void setBorderColor(uint color);
    void setBorderCornerSize(uint size);

    void setAutoCapitalize(const QString &mode) { pass("autoCapitalize", mode); }
    void setAutoCorrect(bool corrects) { pass("autoCorrect", corrects); }
    void setColor(uint color) { pass("color", QColor(color)); }
    void setDisplayAsPassword(bool masks) { pass("displayAsPassword", masks); }
    void setEditable(bool editable) { pass("readOnly", !editable); }
    void setFontFamily(const QString &fontFamily) { pass("font.family", fontFamily); }
    void setFontPosture(const QString &fontPosture) { pass("font.italic", fontPosture == "italic"); }
    void setFontSize(int size);
    void setFontWeight(const QString &fontWeight) { pass("font.bold", fontWeight == "bold"); }
    void setLocale(const QString &locale) { pass("locale", locale); }
    void setMaxChars(int count) { pass("maxChars", count); }
    void setRestrict(const QString &characters) { pass("restrict", characters); }
    void setReturnKeyLabel(const QString &label) { pass("returnKeyLabel", label); }
    void setSoftKeyboardType(const QString &type) { pass("softKeyboardType", type); }
    void setText(const QString &text) { pass("text", text); }
    void setTextAlign(const QString &alignment) { pass("textAlign", alignment); }

    int selectionActiveIndex() const;
    int selectionAnchorIndex() const;
    bool multiline() const { return m_lines > 1; }

    void assignFocus();
    void selectRange(int anchor, int active);

    /// Shows a picture of the field in its place, until `unfreeze`.
    void freeze();
    void unfreeze();

    void paint(QPainter *painter) override;

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void pass(const char *name, const QVariant &value);
    void render();

    const uint m_lines;
    QPointer<QQuickItem> m_field;
    uint m_borderThickness = 0;
    uint m_borderColor = 0;
    uint m_borderCornerSize = 0;
    qreal m_renderedHeight = 0;
    QImage m_snapshot;
};
