#include "platform/ui/TabNavigator.h"

TabNavigator::TabNavigator(std::initializer_list<PageId> firstPages, PageMaker makePage, TabGuard guard)
    : m_makePage(std::move(makePage))
    , m_guard(std::move(guard))
{
    for (const PageId id : firstPages) {
        m_stacks.push_back(std::make_unique<PageStack>(id));
        connect(m_stacks.back().get(), &PageStack::changed, this, &TabNavigator::requestPageChange);
    }
    requestPageChange(noSlide);
}

TabNavigator::~TabNavigator()
{
    dropPages([](const Page &) { return false; });
}

void TabNavigator::setSelectedIndex(int index)
{
    if (!isChange(index))
        return;
    m_selectedIndex = index;
    requestPageChange(noSlide);
    emit selectedIndexChanged();
}

void TabNavigator::requestTab(int index)
{
    if (isChange(index) && m_guard(index))
        setSelectedIndex(index);
}

bool TabNavigator::isChange(int index) const
{
    return index != m_selectedIndex && index >= 0 && index < std::ssize(m_stacks);
}

bool TabNavigator::eventFilter(QObject * /*watched*/, QEvent *event)
{
    if (event->isInputEvent())
        applyChanges();
    return false;
}

void TabNavigator::requestPageChange(Slide slide)
{
    if (slide != noSlide)
        m_slide = slide;
    if (!std::exchange(m_isChangeRequested, true))
        QMetaObject::invokeMethod(this, &TabNavigator::applyChanges, Qt::QueuedConnection);
}

void TabNavigator::applyChanges()
{
    if (!std::exchange(m_isChangeRequested, false))
        return;
    const Slide slide = std::exchange(m_slide, noSlide);
    PageStack &shown = selectedStack();
    if (m_activePage && shown.top().page != m_activePage) {
        if (slide != noSlide)
            emit aboutToSlide(slide);
        m_activePage = nullptr;
        emit activePageChanged();
    }

    dropPages([&shown](const Page &page) {
        return shown.top().page == &page || (page.livesWhileCovered() && page.navigator().holds(&page));
    });
    if (m_activePage)
        return;

    if (!shown.top().page) {
        Page *page = m_makePage(shown.top().id, shown, shown.top().data);
        m_pages.emplace_back(page);
        shown.setTopPage(page);
    }
    m_activePage = shown.top().page;
    m_activePage->activated();
    emit activePageChanged();
}

void TabNavigator::dropPages(const std::function<bool(const Page &)> &isKept)
{
    for (Presented<Page> &page : m_pages) {
        if (!isKept(*page)) {
            page->navigator().keep(page.get(), page->keptState());
            page->removing();
            page.reset();
        }
    }
    std::erase(m_pages, nullptr);
}
