#pragma once

#include "components/AccountHeader.h"
#include "components/list/NaviList.h"
#include "platform/ui/RowModel.h"
#include "views/PushedPage.h"

/// The menu of the live tab: the account header, and entries that lead to the tabs, the items and the web.
class MainNaviPage : public PushedPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(AccountHeader *header READ header CONSTANT)
    Q_PROPERTY(Rows *entries READ entries CONSTANT)

public:
    explicit MainNaviPage(PageStack &navigator);

    void activated() override;
    void goBack() override;

    AccountHeader *header() { return &m_header; }
    RowModel<NaviList> *entries() { return &m_entries; }
    Q_INVOKABLE void channel_click(int index);

private:
    void listClickHandler(const ChannelInfoEvent &event);

    AccountHeader m_header;
    RowModel<NaviList> m_entries;
};
