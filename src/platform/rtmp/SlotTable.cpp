/*
 * Keeps the slots in a list for their order, with a hash from name to list iterator, which stays
 * valid while other entries come and go.
 */
#include "platform/rtmp/SlotTable.h"

Value SlotTable::value(const QString &name) const
{
    const auto found = m_index.find(name);
    return found == m_index.end() ? Value() : found.value()->value;
}

QStringList SlotTable::names() const
{
    QStringList result;
    result.reserve(size());
    for (const Value::Entry &entry : m_entries)
        result.append(entry.key);
    return result;
}

void SlotTable::set(const QString &name, const Value &value)
{
    if (!m_index.contains(name)) {
        if (!value.isNull())
            m_index.insert(name, m_entries.insert(m_entries.end(), {name, value}));
    } else if (value.isNull()) {
        m_entries.erase(m_index.take(name));
    } else {
        // Changed in place, so the slot keeps its position; deleting and setting it again moves it
        // to the end.
        m_index.value(name)->value = value;
    }
}

void SlotTable::clear()
{
    m_index.clear();
    m_entries.clear();
}
