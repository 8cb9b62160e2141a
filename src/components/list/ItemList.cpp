#include "components/list/ItemList.h"

namespace {

ItemList heartRow(const Value &coinHave)
{
    return {
        .title = "하트",
        .title_sub1 = "현재 " + coinHave.toText() + "개 보유중입니다.",
        .title_sub2 = "bj에게 선물할 수 있는 아이템입니다.",
        .itemlImg = "heart-fill",
        .used = !coinHave.looselyEquals(0),
        .item_on = true,
        .storePage = "storeCoin",
    };
}

ItemList passRow(const Value &pass, const QString &title, const QString &use, const QString &picture,
                 const QString &storePage)
{
    const bool used = pass["useYN"] == "Y";
    return {
        .title = title,
        .title_sub1 = used ? "사용중(" + pass["day"].toText() + ')' : "보유하고 있지 않습니다.",
        .title_sub2 = use,
        .itemlImg = picture,
        .used = used,
        .isMissing = !used,
        .item_on = !used,
        .storePage = storePage,
    };
}

} // namespace

std::vector<ItemList> ItemList::rowsOf(const Value &user)
{
    const Value passes = user["purchaseItemArray"];
    return {
        heartRow(user["coinHave"]),
        passRow(passes["entUnlimit"], "풀방 입장권", "정원이 가득찬 방에 입장이 가능합니다.",
                "ticket-perforated-fill", "storeEntUnlimit"),
        passRow(passes["listUp"], "리스트 업", "내 방송이 맨 위에 노출 됩니다.", "arrow-up-circle-fill",
                "storeListUp"),
        passRow(passes["skipAd"], "퀵뷰", "광고를 보지 않고 바로 입장이 가능합니다.", "lightning-charge-fill",
                "storeSkipAd"),
    };
}
