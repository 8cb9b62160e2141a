#pragma once

#include "components/VodListComponent.h"
#include "views/FirstPage.h"

/// The first page of the VOD tab.
class VodListPage : public FirstPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(VodListComponent *vodListComponent READ vodListComponent CONSTANT)

public:
    explicit VodListPage(PageStack &navigator);

    std::any keptState() const override;

    VodListComponent *vodListComponent() { return &m_vodListComponent; }

private:
    /// The sort and the place in the list outlast the page, for as long as its place on the stack.
    struct Kept {
        int sort_num;
        VodList::Place place;
    };

    VodListComponent m_vodListComponent{*this};
};
