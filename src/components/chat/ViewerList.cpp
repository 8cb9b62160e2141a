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

void ViewerList::take(const Value &record, const QString &casterId)
{
    const QString id = record["id"].toText();
    if (id.isEmpty())
        return;

    if (Value row = find(id); !row.isNull()) {
        for (const QString &field : changedFields.value(record["action"].toText()))
            row.set(field, record[field]);
        return refresh();
    }

    const int place = placeFor(record, casterId);
    beginInsertRows({}, place, place);
    m_records.insert(m_records.begin() + place, record);
    m_recordsById.insert(id, record);
    endInsertRows();
    emit countChanged();
}

int ViewerList::placeFor(const Value &newcomer, const QString &casterId) const
{
    if (m_records.empty() || ChatRecords::isCasters(newcomer))
        return 0;
    if (ChatRecords::isSet(newcomer["manager"]))
        return m_records.front()["id"].toText() == casterId ? 1 : 0;
    return count();
}

void ViewerList::remove(const QString &id)
{
    const Value record = m_recordsById.take(id);
    if (record.isNull())
        return;
    const auto row = std::ranges::find_if(m_records, std::bind_front(&Value::isSameAs, &record));
    const int place = int(row - m_records.begin());
    beginRemoveRows({}, place, place);
    m_records.erase(row);
    endRemoveRows();
    emit countChanged();
}

void ViewerList::clear()
{
    beginResetModel();
    m_records.clear();
    m_recordsById.clear();
    endResetModel();
    emit countChanged();
}

void ViewerList::refresh()
{
    if (!m_records.empty())
        emit dataChanged(index(0), index(count() - 1));
}

void ViewerList::select(const QString &id)
{
    m_selectedId = id;
    emit selectionChanged();
}

int ViewerList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant ViewerList::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= count())
        return {};
    return roleOf(ChattingUserListRenderer::of(m_records[index.row()]), role);
}

QHash<int, QByteArray> ViewerList::roleNames() const
{
    return rolesOf<ChattingUserListRenderer>();
}
