/*
 * Keeps the viewers of a chat in order and tells the views of each change. apply() walks a batch
 * once and cuts it into runs: leavers and unknown plain viewers are handled in blocks, the others
 * one by one through take(). Positions are worked out before a begin call, because the rows must
 * then change exactly as announced until the matching end call. Records are kept by login id, and
 * data() makes a renderer from one only when asked.
 */
#include "components/chat/ViewerList.h"

#include "components/chat/ChatRecords.h"
#include "components/list/ChattingUserListRenderer.h"

namespace {

/// The fields that each action changes in a row.
const QHash<QString, QStringList> changedFields{
    {"manager", {"manager", "permission"}},
    {"valueChange", {"permission"}},
    {"userMute", {"mute"}},
};

} // namespace

Value ViewerList::find(const QString &id) const
{
    const Value *record = m_rows.find(id);
    return record ? *record : Value();
}

// Each helper takes at least the change it is given, whose kind is tested here first, so the loop
// always moves on.
void ViewerList::apply(const std::vector<Change> &changes, const QString &casterId)
{
    const int countBefore = count();
    for (auto change = changes.begin(); change != changes.end();) {
        if (change->record.isNull()) {
            change = takeLeavers(change, changes.end());
        } else if (isOfTheCrowd(*change) && !m_rows.contains(change->record["id"].toText())) {
            change = takeCrowd(change, changes.end());
        } else {
            take(change->record, casterId);
            ++change;
        }
    }
    // One arrival and one departure in the same batch leave the count as it was, so no signal
    // follows.
    if (count() != countBefore)
        emit countChanged();
}

// A record without an id is kept out of the blocks and goes to take(), which drops it.
bool ViewerList::isOfTheCrowd(const Change &change)
{
    return !change.record.isNull() && !change.record["id"].toText().isEmpty()
           && !ChatRecords::isCasters(change.record) && !ChatRecords::isSet(change.record["manager"]);
}

ViewerList::Changes::const_iterator ViewerList::takeLeavers(Changes::const_iterator from,
                                                            Changes::const_iterator end)
{
    // Those who leave together go in any order; the view learns of each block of neighbours at once, from
    // the bottom up, so that the rows above stay where they were.
    std::vector<std::pair<int, QString>> leavers;
    auto last = from;
    for (; last != end && last->record.isNull(); ++last) {
        // An id that has no row is passed over.
        if (const int row = m_rows.rowOf(last->leaverId); row >= 0)
            leavers.emplace_back(row, last->leaverId);
    }
    // Rows 3, 7, 4 and 2 become 7, 4, 3, 2 and go in two blocks: row 7, then rows 2 to 4.
    std::ranges::sort(leavers, std::greater{});
    // The same id twice gives equal pairs, side by side after the sort. A repeat would cut a block
    // in two and announce a row that has gone.
    leavers.erase(std::unique(leavers.begin(), leavers.end()), leavers.end());
    for (auto block = leavers.begin(); block != leavers.end();) {
        auto top = block;
        while (top + 1 != leavers.end() && (top + 1)->first == top->first - 1)
            ++top;
        // The order is descending, so `top` holds the lowest row of the block and is the first of
        // the range.
        beginRemoveRows({}, top->first, block->first);
        for (; block != top + 1; ++block)
            m_rows.remove(block->second);
        endRemoveRows();
    }
    return last;
}

ViewerList::Changes::const_iterator ViewerList::takeCrowd(Changes::const_iterator from,
                                                          Changes::const_iterator end)
{
    QSet<QString> newcomers;
    auto last = from;
    for (; last != end && isOfTheCrowd(*last); ++last) {
        const QString id = last->record["id"].toText();
        // A known or repeated id is a change to a row, not a new one. The run stops before it, and
        // apply() hands it to take() once the earlier rows are in.
        if (m_rows.contains(id) || newcomers.contains(id))
            break;
        newcomers.insert(id);
    }
    // With 10 rows and 3 newcomers, rows 10 to 12 are announced.
    beginInsertRows({}, count(), count() + int(last - from) - 1);
    for (auto newcomer = from; newcomer != last; ++newcomer)
        m_rows.append(newcomer->record["id"].toText(), newcomer->record);
    endInsertRows();
    return last;
}

void ViewerList::take(const Value &record, const QString &casterId)
{
    const QString id = record["id"].toText();
    if (id.isEmpty())
        return;

    if (Value row = find(id); !row.isNull()) {
        // An action that `changedFields` does not list copies nothing; the row is only redrawn.
        for (const QString &field : changedFields.value(record["action"].toText()))
            row.set(field, record[field]);
        return refresh(id);
    }

    // The caster comes first, and the managers behind him with the latest first.
    const bool isBehindCaster = m_rows.size() > 0 && m_rows.keyAt(0) == casterId;
    const bool isFirst = m_rows.size() == 0 || ChatRecords::isCasters(record)
                         || (ChatRecords::isSet(record["manager"]) && !isBehindCaster);
    // Behind a caster and manager A, a new manager B takes place 1, which gives caster, B, A.
    // Without the caster in front, B takes place 0.
    const int place = isFirst ? 0 : ChatRecords::isSet(record["manager"]) ? 1 : count();
    beginInsertRows({}, place, place);
    if (place == 0)
        m_rows.prepend(id, record);
    else if (place == 1)
        m_rows.insertSecond(id, record);
    else
        m_rows.append(id, record);
    endInsertRows();
}

void ViewerList::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
    emit countChanged();
}

void ViewerList::refresh(const QString &id)
{
    // An id without a row is ignored.
    if (const int row = m_rows.rowOf(id); row >= 0)
        emit dataChanged(index(row), index(row));
}

void ViewerList::select(const QString &id)
{
    m_selectedId = id;
    emit selectionChanged();
}

int ViewerList::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a row has no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant ViewerList::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1 and is caught here too.
    if (index.row() < 0 || index.row() >= count())
        return {};
    return roleOf(ChattingUserListRenderer::of(m_rows.at(index.row())), role);
}

QHash<int, QByteArray> ViewerList::roleNames() const
{
    return rolesOf<ChattingUserListRenderer>();
}
