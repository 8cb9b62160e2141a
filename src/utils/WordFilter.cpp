#include "utils/WordFilter.h"

#include <algorithm>

namespace {

/// The steps that a word may take at one place of the text before it gives up.
constexpr int stepLimit = 10'000;

QRegularExpression bounded(const QString &pattern)
{
    // Inside the group a pattern cannot set limits of its own.
    const QString options = QString("(*NO_JIT)(*NOTEMPTY)(*LIMIT_MATCH=%1)").arg(stepLimit);
    return QRegularExpression(options + "(?:" + pattern + ')', QRegularExpression::CaseInsensitiveOption);
}

QRegularExpression patternFor(const QString &word)
{
    const QRegularExpression pattern = bounded(word);
    // The word must also be valid without the group, which would pair the brackets of ")(".
    const bool isPattern = pattern.isValid() && QRegularExpression(word).isValid();
    return isPattern ? pattern : bounded(QRegularExpression::escape(word));
}

} // namespace

WordFilter::WordFilter(const QStringList &words)
{
    std::ranges::transform(words, std::back_inserter(m_patterns), patternFor);
}

QString WordFilter::masked(const QString &text) const
{
    // Nothing matches in a text that holds half a surrogate pair; the round trip puts a sign in its place.
    const QString subject = QString::fromUtf8(text.toUtf8());
    QList<QRegularExpressionMatch> nextMatches;
    for (const QRegularExpression &pattern : m_patterns)
        nextMatches << pattern.match(subject);

    QString result = text;
    while (true) {
        nextMatches.removeIf([](const auto &match) { return !match.hasMatch(); });
        if (nextMatches.isEmpty())
            return result;
        const QRegularExpressionMatch first =
            std::ranges::min(nextMatches, {}, [](const auto &match) { return match.capturedStart(); });
        std::fill_n(result.begin() + first.capturedStart(), first.capturedLength(), 'o');
        for (QRegularExpressionMatch &match : nextMatches) {
            if (match.capturedStart() < first.capturedEnd())
                match = match.regularExpression().match(subject, first.capturedEnd());
        }
    }
}
