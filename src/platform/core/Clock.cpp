/*
 * Takes the time from the living replacement object, else from the steady clock.
 */
#include "platform/core/Clock.h"

#include <QtGlobal>

namespace {

const Clock *replacement = nullptr;

} // namespace

Clock::Clock()
{
    // Replacements must not overlap, as the destructor clears the pointer whoever set it.
    Q_ASSERT(!replacement);
    replacement = this;
}

Clock::~Clock()
{
    replacement = nullptr;
}

Milliseconds Clock::now()
{
    return replacement ? replacement->read() : steadyTime();
}

Milliseconds Clock::steadyTime()
{
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}
