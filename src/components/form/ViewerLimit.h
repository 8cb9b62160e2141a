#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A broadcast's greatest number of viewers, as a slider and a typed number that follow each other.
class ViewerLimit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the set-up form")
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(int maximum READ maximum NOTIFY changed)
    Q_PROPERTY(QString text READ text WRITE changeUserMax NOTIFY changed)

public:
    int value() const { return m_value; }
    void setValue(int value);
    /// The slider reaches a stored limit that lies above the common one.
    int maximum() const { return std::max(m_watchCommonLimit, m_storedLimit); }
    QString text() const { return m_text; }
    /// What is typed is capped at the common limit.
    void changeUserMax(const QString &text);

    int watchCommonLimit() const { return m_watchCommonLimit; }
    void setWatchCommonLimit(int limit);
    int storedLimit() const { return m_storedLimit; }
    void startAt(int storedLimit);

signals:
    void changed();

private:
    int m_watchCommonLimit = 500;
    int m_storedLimit = 0;
    int m_value = 0;
    QString m_text;
};
