#pragma once

#include "platform/ui/PageStack.h"

#include <functional>

/// The tabs and the one page that shows. Stacks and selection change at once; the pages follow when the
/// current event has been handled, so any number of changes makes only the page that is left on top.
class TabNavigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the application")
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(Page *activePage READ activePage NOTIFY activePageChanged)

public:
    using PageMaker = std::function<Page *(PageId, PageStack &, const std::any &data)>;
    /// Is asked before each change of tab that the user asks for, and refuses it by answering false.
    using TabGuard = std::function<bool(int index)>;

    TabNavigator(std::initializer_list<PageId> firstPages, PageMaker makePage, TabGuard guard);
    ~TabNavigator() override;

    PageStack &stack(int index) const { return *m_stacks.at(index); }
    PageStack &selectedStack() const { return stack(m_selectedIndex); }
    int selectedIndex() const { return m_selectedIndex; }
    /// An index that names no tab is ignored. The application's own choice: the guard is not asked.
    void setSelectedIndex(int index);
    /// The user's choice on the tab bar, which the guard may refuse.
    Q_INVOKABLE void requestTab(int index);

    Page *activePage() const { return m_activePage; }

    /// Has the pages follow now. Input must not reach a page that is already on its way out, so this comes
    /// before any that bypasses the watched window. Never call it from a page.
    void applyChanges();
    void applyChangesBeforeInputTo(QObject *window) { window->installEventFilter(this); }

signals:
    void selectedIndexChanged();
    void activePageChanged();
    /// The old page is still on screen.
    void aboutToSlide(Slide slide);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool isChange(int index) const;
    void requestPageChange(Slide slide);
    void dropPages(const std::function<bool(const Page &)> &isKept);

    const PageMaker m_makePage;
    const TabGuard m_guard;
    std::vector<std::unique_ptr<PageStack>> m_stacks;
    std::vector<Presented<Page>> m_pages;
    Page *m_activePage = nullptr;
    int m_selectedIndex = 0;
    bool m_isChangeRequested = false;
    Slide m_slide = noSlide;
};
