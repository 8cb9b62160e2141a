#include "skin/inputs/TextRule.h"

#include <QTextBoundaryFinder>

namespace {

/// The edges between characters, from 0 to the text's length.
QList<qsizetype> characterEdges(const QString &text)
{
    QList<qsizetype> edges{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        edges.append(finder.position());
    return edges;
}

/// The last edge at or before that place.
qsizetype edgeAtOrBefore(const QList<qsizetype> &edges, qsizetype place)
{
    return *std::prev(std::ranges::upper_bound(edges, place));
}

} // namespace

void TextRule::setRestrict(const QString &restrict)
{
    if (std::exchange(m_restrict, restrict) == restrict)
        return;
    m_allowed.setPattern(restrict.isEmpty() ? QString()
                                            : QRegularExpression::anchoredPattern('[' + restrict + "]*"));
    emit ruleChanged();
}

void TextRule::setMaxChars(int count)
{
    if (std::exchange(m_maxChars, count) != count)
        emit ruleChanged();
}

QValidator::State TextRule::validate(QString &text, int &position) const
{
    if (!m_restrict.isEmpty() && !m_allowed.match(text).hasMatch())
        return Invalid;
    if (m_maxChars > 0 && characterCount(text) > m_maxChars)
        text = cut(text, position);
    m_accepted = text;
    return Acceptable;
}

int TextRule::characterCount(const QString &text)
{
    return int(characterEdges(text).size()) - 1;
}

QString TextRule::cut(const QString &text, int &position) const
{
    // The edit replaced the middle of what was there: the head and the tail are what the two share.
    const QList<qsizetype> edges = characterEdges(text);
    const qsizetype shorter = std::min(text.size(), m_accepted.size());
    qsizetype head = 0;
    while (head < shorter && text[head] == m_accepted[head])
        ++head;
    head = edgeAtOrBefore(edges, head);
    qsizetype tail = 0;
    while (tail < shorter - head && text[text.size() - 1 - tail] == m_accepted[m_accepted.size() - 1 - tail])
        ++tail;
    const qsizetype tailStart = *std::ranges::lower_bound(edges, text.size() - tail);

    QString kept;
    for (const qsizetype end : edges) {
        if (end < head || end > tailStart)
            continue;
        const QString candidate = text.left(end) + text.mid(tailStart);
        if (characterCount(candidate) > m_maxChars)
            break;
        kept = candidate;
        position = int(end);
    }
    if (kept.isNull()) {
        // Even what was there before is too long, as a text set by code may be.
        kept = text.left(edges[m_maxChars]);
        position = int(std::min<qsizetype>(position, kept.size()));
    }
    return kept;
}
