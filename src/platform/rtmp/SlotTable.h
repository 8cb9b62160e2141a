#pragma once

#include "platform/core/Value.h"

#include <QHash>
#include <QStringList>

#include <list>

/// The slots of a shared object in the order of their first writing. Each access takes constant time.
class SlotTable
{
public:
    SlotTable() = default;
    Q_DISABLE_COPY_MOVE(SlotTable)

    Value value(const QString &name) const;
    QStringList names() const;
    qsizetype size() const { return m_index.size(); }

    /// Null deletes the slot.
    void set(const QString &name, const Value &value);
    void clear();

private:
    std::list<Value::Entry> m_entries;
    QHash<QString, std::list<Value::Entry>::iterator> m_index;
};
