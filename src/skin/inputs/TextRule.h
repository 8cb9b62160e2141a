#pragma once

#include <QRegularExpression>
#include <QValidator>
#include <QtQml/qqmlregistration.h>

/// What an input takes: the characters that may be typed, and how many characters as the user sees them.
/// A text that would go past the limit loses the end of what was just typed or pasted, whole characters
/// at a time, so that no emoji is ever kept as half of itself.
class TextRule : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
    /// As between the brackets of a pattern: "0-9". Empty allows all.
    Q_PROPERTY(QString restrict READ restrict WRITE setRestrict NOTIFY ruleChanged)
    /// 0 sets no limit.
    Q_PROPERTY(int maxChars READ maxChars WRITE setMaxChars NOTIFY ruleChanged)

public:
    QString restrict() const { return m_restrict; }
    void setRestrict(const QString &restrict);
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int count);

    State validate(QString &text, int &position) const override;

    /// Characters as the user sees them: a letter with its marks, or an emoji of several code points.
    static int characterCount(const QString &text);

signals:
    void ruleChanged();

private:
    /// The longest text within the limit that keeps what stood around the edit.
    QString cut(const QString &text, int &position) const;

    QString m_restrict;
    QRegularExpression m_allowed;
    int m_maxChars = 0;
    /// What the input held after the last edit, against which the next one is told apart.
    mutable QString m_accepted;
};
