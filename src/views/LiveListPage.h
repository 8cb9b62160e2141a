#pragma once

#include "components/LiveListComponent.h"
#include "views/FirstPage.h"

/// The first page of the live tab. It loads its list once the application server is connected and it is
/// known who the user is.
class LiveListPage : public FirstPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(LiveListComponent *liveListComponent READ liveListComponent CONSTANT)

public:
    LiveListPage(PageStack &navigator, const std::any &data);

    void activated() override;
    std::any keptState() const override;

    LiveListComponent *liveListComponent() { return &m_liveListComponent; }
    Q_INVOKABLE void openMainNavi();
    /// The user's sort outweighs the environment's, even one that comes only later.
    Q_INVOKABLE void sortFilterChange(int index);

private:
    /// The sort and the place in the list outlast the page, for as long as its place on the stack.
    struct Kept {
        int sort_num;
        bool init_on;
        LiveList::Place place;
    };

    void resetList(void (ChannelList::*load)() = &ChannelList::init);

    LiveListComponent m_liveListComponent{*this};
    bool m_init_on = false;
};
