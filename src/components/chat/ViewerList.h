#pragma once

#include "platform/core/Value.h"
#include "platform/ui/RowModel.h"

#include <QHash>
#include <QPointF>

#include <deque>

/// The people in a chat: the caster, the managers with the latest first, then the rest as they came.
/// It holds their very records, and makes a `ChattingUserListRenderer` only of those that a view asks for.
class ViewerList : public Rows
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the chat")
    /// The viewer whose row looks pressed; empty for none.
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectionChanged)

public:
    const std::deque<Value> &records() const { return m_records; }
    /// Both are null when there is no such row.
    Value last() const { return m_records.empty() ? Value() : m_records.back(); }
    Value find(const QString &id) const { return m_recordsById.value(id); }

    /// Adds a newcomer, or copies into his row what the record's `action` has changed. Rows never move.
    void take(const Value &record, const QString &casterId);
    void remove(const QString &id);
    void clear();
    /// Redraws the rows, after a record was changed in place.
    void refresh();

    QString selectedId() const { return m_selectedId; }
    void select(const QString &id);
    Q_INVOKABLE void tap(const QString &id, QPointF position) { emit rowTapped(find(id), position); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    /// The pointer's x and the row's top edge, measured from the corner of the list's view.
    void rowTapped(const Value &record, QPointF position);
    /// A finger has come down anywhere on the view.
    void pressed();
    void selectionChanged();

private:
    int placeFor(const Value &newcomer, const QString &casterId) const;

    std::deque<Value> m_records;
    QHash<QString, Value> m_recordsById;
    QString m_selectedId;
};
