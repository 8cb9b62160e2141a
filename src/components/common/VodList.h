#pragma once

#include "components/common/ListComponent.h"
#include "components/common/VodEntry.h"
#include "components/list/VodListRenderer.h"

/// Recordings in the order that the service gives them, shown a page at a time.
class VodList : public ListComponent
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a page")
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY pageChanged)

public:
    /// How far the user has come: the pages shown, and the card at the top.
    struct Place {
        int page = 1;
        int topCard = 0;
    };

    void init() override;
    Rows *rows() override { return &m_listGroup1; }
    bool hasMore() const { return m_listGroup1.count() < std::ssize(m_vod_collection); }

    bool enter_view_on() const { return m_entry.enter_view_on; }
    void endEntry() { m_entry.enter_view_on = false; }

    Q_INVOKABLE void clickListHandler(int index);
    /// The view tells how many cards are within reach; once all are, the next page is added.
    Q_INVOKABLE void scrollHandler(int cardsReached);
    Q_INVOKABLE void topCardHandler(int card) { m_topCard = card; }

    Place place() const { return {m_now_page, m_topCard}; }
    /// The next load shows the pages up to that place and then has the view show it.
    void returnTo(Place place) { m_placeToReturnTo = place; }

signals:
    void pageChanged();

protected:
    VodList(const QString &progressText, EntryPlace place, const VodListRenderer::Palette &palette);

    void requestVodListAPI();

    virtual bool isListed(const Value &vod) const = 0;
    /// Opens `vod_now_data`, which has been granted.
    virtual void goViewVod() = 0;

private:
    void listResultHandler(const Value &answer);
    void setVodList();
    void removeListGroupElements();
    /// Adds the cards of that page, which counts from 1.
    void setListToListGroup(int page);

    VodEntry m_entry;
    const VodListRenderer::Palette m_palette;
    std::vector<Value> m_vod_collection;
    RowModel<VodListRenderer> m_listGroup1;
    int m_now_page = 1;
    int m_topCard = 0;
    std::optional<Place> m_placeToReturnTo;
};
