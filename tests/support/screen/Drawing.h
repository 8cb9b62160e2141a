#pragma once

#include <QGlyphRun>
#include <QQuickItem>
#include <QTextLayout>

#include <algorithm>

/// A text laid out in one line of its font, as a label draws it.
struct Drawing {
    Drawing(const QString &shown, const QFont &font)
        : text(shown)
        , layout(text, font)
    {
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
    }

    explicit Drawing(const QQuickItem *label)
        : Drawing(label->property("text").toString(), label->property("font").value<QFont>())
    {
    }

    QList<QGlyphRun> glyphsOf(const QString &part) const
    {
        const qsizetype from = text.indexOf(part);
        return from < 0 ? QList<QGlyphRun>() : layout.glyphRuns(int(from), int(part.size()));
    }

    /// The middle of where a part is drawn, across the line.
    qreal placeOf(const QString &part, qsizetype after = 0) const
    {
        const qsizetype from = text.indexOf(part, after);
        QRectF area;
        for (const QGlyphRun &run : layout.glyphRuns(int(from), int(part.size())))
            area |= run.boundingRect();
        return from < 0 || area.isNull() ? qQNaN() : area.center().x();
    }

    /// Whether "name(tag)" reads from left to right, whatever either part holds.
    bool readsInOrder(const QString &name, const QString &tag) const
    {
        const qsizetype afterName = text.indexOf(name) + name.size();
        const qsizetype afterTag = text.indexOf(tag, afterName) + tag.size();
        const std::array places{placeOf(name), placeOf("(", afterName), placeOf(tag, afterName),
                                placeOf(")", afterTag)};
        return std::ranges::none_of(places, [](qreal place) { return qIsNaN(place); })
               && std::ranges::is_sorted(places);
    }

    QString text;
    QTextLayout layout;
};
