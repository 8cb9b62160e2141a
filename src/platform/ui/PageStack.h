#pragma once

#include "platform/ui/Page.h"

#include <QPointer>

#include <any>
#include <vector>

/// The application defines its pages' ids.
enum class PageId;

/// The way in which the picture moves when the page changes.
enum Slide { noSlide, leftSlide, rightSlide, upSlide, downSlide };

/// The pages of one tab, kept as ids with their data. It always holds its first page.
class PageStack : public QObject
{
    Q_OBJECT

public:
    struct Entry {
        PageId id;
        std::any data;
        /// Null while the page is not made.
        QPointer<Page> page;
        /// What the last page made for this entry left to the next.
        std::any kept;
    };

    explicit PageStack(PageId firstPage);

    void pushView(PageId id, Slide slide = noSlide) { pushView(id, {}, slide); }
    void pushView(PageId id, std::any data, Slide slide = noSlide);
    void popView(Slide slide = noSlide);
    void popToFirstView(Slide slide = noSlide);
    /// Takes that page off, wherever it is, and leaves those above it.
    void removeView(const Page *page);

    qsizetype depth() const { return std::ssize(m_entries); }
    const Entry &top() const { return m_entries.back(); }
    bool holds(const Page *page) const;
    void setTopPage(Page *page) { m_entries.back().page = page; }
    /// Has the entry of that page, if it is still on the stack, keep what the page leaves.
    void keep(const Page *page, std::any state);

signals:
    void changed(Slide slide);

private:
    void shortenTo(qsizetype depth, Slide slide);
    std::vector<Entry>::const_iterator find(const Page *page) const;

    std::vector<Entry> m_entries;
};
