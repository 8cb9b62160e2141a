#pragma once

#include "components/FavorListComponent.h"
#include "views/FirstPage.h"

/// The first page of the favourites tab. It also stands behind the gift pop-up that its rows open.
class FavorListPage : public FirstPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(FavorListComponent *favorListComponent READ favorListComponent CONSTANT)

public:
    explicit FavorListPage(PageStack &navigator);

    std::any keptState() const override;

    FavorListComponent *favorListComponent() { return &m_favorListComponent; }

private:
    /// The filter outlasts the page, for as long as its place on the stack.
    struct Kept {
        FavorList::Filter filter;
    };

    void preinitialize();
    void creationCompleteHandler();
    void closePopupHandler();
    void orderHeartHandler();

    FavorListComponent m_favorListComponent{*this};
};
