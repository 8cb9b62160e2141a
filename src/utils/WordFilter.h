#pragma once

#include <QList>
#include <QRegularExpression>

/// Masks the denied words in a chat line. Each word is a pattern in which case does not matter; one that is
/// no valid pattern stands for itself.
class WordFilter
{
public:
    WordFilter() = default;
    explicit WordFilter(const QStringList &words);

    /// Each match becomes as many letters "o" as it has 16-bit units. Of matches that overlap the leftmost
    /// wins, and then the earlier word.
    QString masked(const QString &text) const;

private:
    /// One for each word, so that a word that gives up takes no other with it.
    QList<QRegularExpression> m_patterns;
};
