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

    FavorListComponent *favorListComponent() { return &m_favorListComponent; }

private:
    void preinitialize();
    void creationCompleteHandler();
    void closePopupHandler();
    void orderHeartHandler();

    FavorListComponent m_favorListComponent{*this};
};
