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

signals:
    void changed(Slide slide);

private:
    void shortenTo(qsizetype depth, Slide slide);
    std::vector<Entry>::const_iterator find(const Page *page) const;

    std::vector<Entry> m_entries;
};
