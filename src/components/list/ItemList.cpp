/*
 * Builds the rows of the items page from the user's record. Hearts are counted and passes are
 * either held or not, so each kind has its own builder; `rowsOf` fixes the order in which they
 * appear.
 */
#include "components/list/ItemList.h"

namespace {

constexpr auto heart_on = "heart-fill";
constexpr auto heart_off = "heart";
constexpr auto full_on = "ticket-perforated-fill";
constexpr auto full_off = "ticket-perforated";
constexpr auto list_on = "arrow-up-circle-fill";
constexpr auto list_off = "arrow-up-circle";
constexpr auto quick_on = "lightning-charge-fill";
constexpr auto quick_off = "lightning-charge";

/// For an item that is held, and for one that is not.
struct Pictures {
    QString on;
    QString off;
};

// Hearts can be bought at any time, so `item_on` is set whatever the count. `isMissing` stays
// false even at 0, where only the picture changes to the outlined one.
ItemList heartRow(const Value &coinHave)
{
    const bool used = !coinHave.looselyEquals(0);
    return {
        .title = "하트",
        .title_sub1 = "현재 " + coinHave.toText() + "개 보유중입니다.",
        .title_sub2 = "bj에게 선물할 수 있는 아이템입니다.",
        .itemlImg = used ? heart_on : heart_off,
        .used = used,
        .item_on = true,
        .storePage = "storeCoin",
    };
}

ItemList passRow(const Value &pass, const QString &title, const QString &use, const Pictures &pictures,
                 const QString &storePage)
{
    // Only "Y" counts as held. Such a pass shows its `day` in brackets and offers no purchase;
    // with any other value the row says that there is none and offers to buy.
    const bool used = pass["useYN"] == "Y";
    return {
        .title = title,
        .title_sub1 = used ? "사용중(" + pass["day"].toText() + ')' : "보유하고 있지 않습니다.",
        .title_sub2 = use,
        .itemlImg = used ? pictures.on : pictures.off,
        .used = used,
        .isMissing = !used,
        .item_on = !used,
        .storePage = storePage,
    };
}

} // namespace

std::vector<ItemList> ItemList::rowsOf(const Value &user)
{
    // Each pass is read by its own key, so their order in the record does not matter.
    const Value passes = user["purchaseItemArray"];
    return {
        heartRow(user["coinHave"]),
        passRow(passes["entUnlimit"], "풀방 입장권", "정원이 가득찬 방에 입장이 가능합니다.",
                {full_on, full_off}, "storeEntUnlimit"),
        passRow(passes["listUp"], "리스트 업", "내 방송이 맨 위에 노출 됩니다.", {list_on, list_off},
                "storeListUp"),
        passRow(passes["skipAd"], "퀵뷰", "광고를 보지 않고 바로 입장이 가능합니다.", {quick_on, quick_off},
                "storeSkipAd"),
    };
}
