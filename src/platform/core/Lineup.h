#pragma once

#include <QHash>

#include <bit>
#include <optional>
#include <utility>
#include <vector>

/// Items in a row, each found by its key, that join at either end and leave from anywhere. Finding an item,
/// its row, the item at a row, and each change take logarithmic time; growing now and then takes time in
/// proportion to the items, as a vector's does.
template<typename Key, typename Item>
class Lineup
{
public:
    int size() const { return int(m_slotOfKey.size()); }
    bool contains(const Key &key) const { return m_slotOfKey.contains(key); }
    /// Null for a key that is not there.
    const Item *find(const Key &key) const
    {
        const auto found = m_slotOfKey.find(key);
        return found == m_slotOfKey.end() ? nullptr : &m_slots[*found]->second;
    }
    /// -1 for a key that is not there.
    int rowOf(const Key &key) const
    {
        const auto found = m_slotOfKey.find(key);
        return found == m_slotOfKey.end() ? -1 : countBefore(*found);
    }
    const Item &at(int row) const { return m_slots[slotAt(row)]->second; }
    const Key &keyAt(int row) const { return m_slots[slotAt(row)]->first; }
    /// In their order.
    std::vector<Item> items() const
    {
        std::vector<Item> result;
        result.reserve(size());
        for (qsizetype slot = m_first; slot < m_end; ++slot) {
            if (m_slots[slot])
                result.push_back(m_slots[slot]->second);
        }
        return result;
    }

    /// A new key; one that is there already keeps its row.
    void prepend(const Key &key, Item item)
    {
        if (contains(key))
            return;
        if (m_first == 0)
            spread();
        put(--m_first, key, std::move(item));
    }
    void append(const Key &key, Item item)
    {
        if (contains(key))
            return;
        if (m_end == std::ssize(m_slots))
            spread();
        put(m_end++, key, std::move(item));
    }
    /// Right behind the first item, in the slot that the first leaves for one further in front.
    void insertSecond(const Key &key, Item item)
    {
        if (size() == 0 || contains(key))
            return append(key, std::move(item));
        if (m_first == 0)
            spread();
        const qsizetype second = m_slotOfKey.value(keyAt(0));
        const qsizetype first = --m_first;
        m_slots[first] = std::move(m_slots[second]);
        m_slotOfKey[m_slots[first]->first] = first;
        count(second, -1);
        count(first, +1);
        put(second, key, std::move(item));
    }
    void remove(const Key &key)
    {
        const auto found = m_slotOfKey.find(key);
        if (found == m_slotOfKey.end())
            return;
        const qsizetype slot = *found;
        m_slotOfKey.erase(found);
        m_slots[slot].reset();
        count(slot, -1);
        if (std::ssize(m_slots) > 4 * size() + 2 * sparestSpace)
            spread();
    }
    void clear() { *this = {}; }

private:
    static constexpr qsizetype sparestSpace = 16;

    void put(qsizetype slot, const Key &key, Item item)
    {
        m_slots[slot].emplace(key, std::move(item));
        m_slotOfKey.insert(key, slot);
        count(slot, +1);
    }

    /// Lays the items out afresh with room at both ends, the more behind, where most newcomers go.
    void spread()
    {
        const qsizetype items = size();
        const qsizetype front = items / 8 + sparestSpace;
        std::vector<std::optional<std::pair<Key, Item>>> laidOut(front + items + items + sparestSpace);
        for (qsizetype slot = m_first, next = front; slot < m_end; ++slot) {
            if (m_slots[slot]) {
                m_slotOfKey[m_slots[slot]->first] = next;
                laidOut[next++] = std::move(m_slots[slot]);
            }
        }
        m_slots = std::move(laidOut);
        m_first = front;
        m_end = front + items;
        m_tree.assign(m_slots.size() + 1, 0);
        for (qsizetype slot = m_first; slot < m_end; ++slot)
            ++m_tree[slot + 1];
        for (qsizetype node = 1; node < std::ssize(m_tree); ++node) {
            if (const qsizetype parent = node + (node & -node); parent < std::ssize(m_tree))
                m_tree[parent] += m_tree[node];
        }
    }

    // A Fenwick tree over the slots counts the items in front of each.
    void count(qsizetype slot, int change)
    {
        for (qsizetype node = slot + 1; node < std::ssize(m_tree); node += node & -node)
            m_tree[node] += change;
    }
    int countBefore(qsizetype slot) const
    {
        int before = 0;
        for (qsizetype node = slot; node > 0; node -= node & -node)
            before += m_tree[node];
        return before;
    }
    qsizetype slotAt(int row) const
    {
        qsizetype node = 0;
        for (qsizetype step = std::bit_floor(m_tree.size()); step > 0; step /= 2) {
            if (node + step < std::ssize(m_tree) && m_tree[node + step] <= row) {
                node += step;
                row -= m_tree[node];
            }
        }
        return node;
    }

    std::vector<std::optional<std::pair<Key, Item>>> m_slots;
    std::vector<int> m_tree = {0};
    QHash<Key, qsizetype> m_slotOfKey;
    /// The used slots lie between these, the end excluded.
    qsizetype m_first = 0;
    qsizetype m_end = 0;
};
