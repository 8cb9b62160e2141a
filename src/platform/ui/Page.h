#pragma once

#include "platform/ui/Presentable.h"

#include <any>

class PageStack;

/// One screen of a tab. It is made when it is about to show, and dropped when it is covered, popped or its
/// tab is left; both happen from the event loop, never inside the call that asked for them.
class Page : public Presentable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the tab navigator")
    Q_PROPERTY(Frame frame READ frame CONSTANT)

public:
    /// What surrounds the page. `Immersive` is for a dark page that has the screen to itself.
    enum class Frame { WithTabBar, WithoutTabBar, Immersive };
    Q_ENUM(Frame)

    /// The stack that holds the page.
    PageStack &navigator() const { return m_navigator; }
    Frame frame() const { return m_frame; }

    /// The page has become the one that shows.
    virtual void activated() {}
    /// The page is about to be dropped, and is still whole.
    virtual void removing() {}
    /// Whether the page lives on for as long as it is on its stack, also while it does not show.
    virtual bool livesWhileCovered() const { return false; }
    /// What the page leaves, when it is dropped, to the one that is made for its place when that shows
    /// again: a choice, or how far a list was scrolled. That one finds it in its stack's top entry.
    virtual std::any keptState() const { return {}; }
    /// True when the page has answered the back key itself.
    virtual bool handleBackKey() { return false; }

protected:
    Page(PageStack &navigator, Frame frame)
        : m_navigator(navigator)
        , m_frame(frame)
    {
    }

private:
    PageStack &m_navigator;
    const Frame m_frame;
};
