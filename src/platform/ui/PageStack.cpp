/*
 * Edits the list of a tab's entries and emits `changed` once the list has its new state. It
 * neither makes nor deletes pages. Each way of removing entries spares the first, so `top` has an
 * entry to return.
 */
#include "platform/ui/PageStack.h"

PageStack::PageStack(PageId firstPage)
    : m_entries{{.id = firstPage}}
{
}

void PageStack::pushView(PageId id, std::any data, Slide slide)
{
    m_entries.push_back({.id = id, .data = std::move(data)});
    emit changed(slide);
}

void PageStack::popView(Slide slide)
{
    shortenTo(depth() - 1, slide);
}

void PageStack::popToFirstView(Slide slide)
{
    shortenTo(1, slide);
}

void PageStack::removeView(const Page *page)
{
    const auto entry = find(page);
    if (entry == m_entries.begin() || entry == m_entries.end())
        return;
    m_entries.erase(entry);
    emit changed(noSlide);
}

void PageStack::keep(const Page *page, std::any state)
{
    const auto entry = find(page);
    // `find` gives a const iterator, so its index leads to the entry that can be written.
    if (entry != m_entries.end())
        m_entries[entry - m_entries.begin()].kept = std::move(state);
}

bool PageStack::holds(const Page *page) const
{
    return find(page) != m_entries.end();
}

void PageStack::shortenTo(qsizetype newDepth, Slide slide)
{
    // At depth 1 `popView` asks for 0, which is ignored without a signal.
    if (newDepth < 1 || newDepth >= depth())
        return;
    m_entries.resize(newDepth);
    emit changed(slide);
}

std::vector<PageStack::Entry>::const_iterator PageStack::find(const Page *page) const
{
    return std::ranges::find_if(m_entries, [page](const Entry &entry) { return entry.page == page; });
}
