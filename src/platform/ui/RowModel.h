#pragma once

#include <QAbstractListModel>
#include <QMetaProperty>
#include <QtQml/qqmlregistration.h>

#include <vector>

/// What QML sees of a `RowModel`.
class Rows : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const { return rowCount(); }

signals:
    void countChanged();

protected:
    template<typename Row>
    static QHash<int, QByteArray> rolesOf()
    {
        QHash<int, QByteArray> names;
        for (int index = 0; index < Row::staticMetaObject.propertyCount(); ++index)
            names.insert(Qt::UserRole + index, Row::staticMetaObject.property(index).name());
        return names;
    }

    template<typename Row>
    static QVariant roleOf(const Row &row, int role)
    {
        if (role < Qt::UserRole)
            return {};
        return Row::staticMetaObject.property(role - Qt::UserRole).readOnGadget(&row);
    }
};

/// A list of gadgets whose properties are the model's roles: a delegate takes what it shows as `required`
/// properties of the same names.
template<typename Row>
class RowModel : public Rows
{
public:
    const std::vector<Row> &rows() const { return m_rows; }
    /// Null for an index that is out of range, as one from a view may be.
    const Row *at(int index) const { return index >= 0 && index < count() ? &m_rows[index] : nullptr; }

    void reset(std::vector<Row> rows = {})
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        emit countChanged();
    }

    void append(Row row) { insert(count(), {std::move(row)}); }

    void insert(int index, std::vector<Row> rows)
    {
        if (rows.empty())
            return;
        beginInsertRows({}, index, index + std::ssize(rows) - 1);
        m_rows.insert(m_rows.begin() + index, std::move_iterator(rows.begin()),
                      std::move_iterator(rows.end()));
        endInsertRows();
        emit countChanged();
    }

    void remove(int index, int length = 1)
    {
        if (length <= 0)
            return;
        beginRemoveRows({}, index, index + length - 1);
        m_rows.erase(m_rows.begin() + index, m_rows.begin() + index + length);
        endRemoveRows();
        emit countChanged();
    }

    void replace(int index, Row row)
    {
        m_rows[index] = std::move(row);
        emit dataChanged(createIndex(index, 0), createIndex(index, 0));
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : std::ssize(m_rows);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const Row *row = at(index.row());
        return row ? roleOf(*row, role) : QVariant();
    }

    QHash<int, QByteArray> roleNames() const override { return rolesOf<Row>(); }

private:
    std::vector<Row> m_rows;
};
