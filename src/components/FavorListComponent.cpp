/*
 * Runs the favourites list on its own page: sorting, selection, giving hearts and removing
 * bookmarks. A removal goes from the confirmation to a server request, whose answer replaces the
 * shared list in `URLManager`; then the rows are emptied and requested again. What is removed is
 * looked up in that shared list by the row's caster, not read from the row.
 */
#include "components/FavorListComponent.h"

#include "services/APIService.h"
#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"

namespace {

/// Null when no bookmark names that caster.
Value bookmarkedUserIdx(const QString &castId)
{
    Value userIdx;
    // The loop runs on after a match, so if two bookmarks name the caster, the last one counts.
    for (const Value &bookmark : URLManager::bookmark_data.values()) {
        if (bookmark["toUserId"].toText() == castId)
            userIdx = bookmark["toUserIdx"];
    }
    return userIdx;
}

} // namespace

FavorListComponent::FavorListComponent(Page &parent_view)
    : FavorList("즐겨찾기 목록을 가져오는 중입니다.", EntryPlace::onPage(parent_view))
    , m_parent_view(parent_view)
{
    // After a reset the selected position may hold another row, so the selection is dropped.
    connect(rows(), &Rows::modelReset, this, &FavorListComponent::changeSelectedIndexHandler);
}

void FavorListComponent::orderByChangeHandler(int index)
{
    setSortNum(index);
    // The same index is both the sort number and the `Filter` value, so the order of the choices
    // in the view has to follow the enum.
    setFilter(Filter(index));
    emit filterChanged();
}

void FavorListComponent::changeSelectedIndexHandler()
{
    m_selectedIndex = -1;
    emit selectedIndexChanged();
}

void FavorListComponent::channelDeleteHandler(int index)
{
    const FavorListRenderer *row = rowAt(index);
    if (!row || row->castId.isEmpty())
        return;
    // Looked up before the question and captured by value, so rows that change while the dialog is
    // open cannot alter which bookmark goes.
    const Value temp_casterIdx = bookmarkedUserIdx(row->channel_delete().casterId);
    // A row without a bookmark is out of date, so the list is loaded again instead of asking.
    if (temp_casterIdx.isNull())
        return rebuild();
    Alerts::ask({"즐겨 찾기에서 삭제하시겠습니까?", "삭제"},
                {this, [this, temp_casterIdx] { removeBookmark(temp_casterIdx); }});
}

void FavorListComponent::presentHandler(int index)
{
    const auto onClosed = [](const PopupResult &result) {
        if (result.commit)
            Alerts::tell("하트후원이 정상 처리 되었습니다.", Texts::ok);
    };
    if (const FavorListRenderer *row = rowAt(index))
        SharedObj::openMyAlertForPresent(row->idx, {this, onClosed});
}

void FavorListComponent::goViewLive(const ChannelRef &channel)
{
    entry().pushRoom(m_parent_view.navigator(), channel);
}

void FavorListComponent::removeBookmark(const Value &temp_casterIdx)
{
    // The bookmarks outlive the page, so they follow the answer even when the page has gone.
    const auto onResult = [removed = Callback<>(this, &FavorListComponent::rebuild)](const Value &answer) {
        if (APIService::isSuccess(answer)) {
            URLManager::storeAnswer(answer);
            // Replaced before the rebuild, so that lookups for the new rows already work on the
            // server's list.
            URLManager::bookmark_data = answer["array"];
            Alerts::tell("즐겨찾기에서 삭제 되었습니다.");
            removed();
        } else if (!answer.isNull()) {
            Alerts::tell(Alerts::messageOf(answer), Texts::ok);
        }
    };
    const Value fields = GlobalFunctions::returnCommonParams().with(
        {{"param[action]", "remove"}, {"param[where][toUserIdx]", temp_casterIdx}});
    APIService::send("bookmark", fields, {Shell::owner(), onResult});
}

void FavorListComponent::rebuild()
{
    removeAllRows();
    requestChannelListAPI();
}
