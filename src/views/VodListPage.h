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

    VodListComponent *vodListComponent() { return &m_vodListComponent; }

private:
    VodListComponent m_vodListComponent{*this};
};
