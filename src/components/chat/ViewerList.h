#pragma once

#include "platform/core/Lineup.h"
#include "platform/core/Value.h"
#include "platform/ui/RowModel.h"

#include <QPointF>

/// The people in a chat: the caster, the managers with the latest first, then the rest as they came.
/// It holds their very records, and makes a `ChattingUserListRenderer` only of those that a view asks for.
/// A change costs time in proportion to itself, not to the room: a room of 90,000 may lose 10,000 at once.
class ViewerList : public Rows
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the chat")
    /// The viewer whose row looks pressed; empty for none.
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectionChanged)

public:
    /// Of one change of the chat's list: a record that comes or changes, or the id of one who leaves.
    struct Change {
        QString leaverId;
        Value record;
    };

    /// In their order.
    std::vector<Value> records() const { return m_rows.items(); }
    /// Both are null when there is no such row.
    Value last() const { return m_rows.size() == 0 ? Value() : m_rows.at(count() - 1); }
    Value find(const QString &id) const;

    /// Adds newcomers, copies into a row what the record's `action` has changed, and takes out leavers, in
    /// the order of the changes. Rows never move. The view learns of neighbouring rows in one step.
    void apply(const std::vector<Change> &changes, const QString &casterId);
    void clear();
    /// Redraws his row, after his record was changed in place.
    void refresh(const QString &id);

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
    using Changes = std::vector<Change>;

    // Each takes the changes from the given one on that it can, and says where it stopped.
    Changes::const_iterator takeLeavers(Changes::const_iterator from, Changes::const_iterator end);
    Changes::const_iterator takeCrowd(Changes::const_iterator from, Changes::const_iterator end);
    void take(const Value &record, const QString &casterId);
    /// A plain viewer, who goes behind the others.
    static bool isOfTheCrowd(const Change &change);

    /// By login id.
    Lineup<QString, Value> m_rows;
    QString m_selectedId;
};
