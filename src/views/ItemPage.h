#pragma once

#include "components/list/ItemList.h"
#include "platform/ui/RowModel.h"
#include "views/PushedPage.h"

/// The user's hearts and passes; each row leads to its store on the web.
class ItemPage : public PushedPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(Rows *arrcol READ arrcol CONSTANT)
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY selectedIndexChanged)

public:
    explicit ItemPage(PageStack &navigator);

    void activated() override;

    Rows *arrcol() { return &m_arrcol; }
    Q_INVOKABLE void list_changeHandler(int index);

signals:
    void selectedIndexChanged();

private:
    RowModel<ItemList> m_arrcol;
    int m_selectedIndex = -1;
};
