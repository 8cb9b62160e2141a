#pragma once

#include "platform/core/Json.h"

#include <QRegularExpression>
#include <QTest>

#include <chrono>
#include <functional>

/// Lets a failed comparison show the values.
inline char *toString(const Value &value)
{
    return qstrdup(Json::write(value).constData());
}

/// A text as a person reads it: without the marks that join words or isolate their direction, which do not
/// show.
inline QString seen(QString text)
{
    static const QRegularExpression marks("[\\x{2060}\\x{2066}-\\x{2069}]");
    return text.remove(marks);
}

/// Runs the event loop until the condition holds, and says whether it came to that in time.
[[nodiscard]] bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 15'000);

/// Waits like `waitUntil`, and fails the test if it is in vain. Once the test has failed it waits no more.
bool expect(const std::function<bool()> &condition, const QString &description);

/// Runs the event loop until the condition holds, and gives the longest time that the loop took for one turn
/// meanwhile: how long the thread was deaf to the user.
std::chrono::milliseconds longestTurnUntil(const std::function<bool()> &condition);

/// Handles what is already queued, deferred deletions included, without waiting for anything.
void settle();

/// `QTRY_VERIFY` and `QTRY_COMPARE` that go on the moment the condition holds, in place of every 50 ms.
#define AWAIT(...) QVERIFY2(waitUntil([&] { return bool(__VA_ARGS__); }), #__VA_ARGS__)
#define AWAIT_EQ(actual, ...)                                                                                \
    do {                                                                                                     \
        if (!waitUntil([&] { return (actual) == (__VA_ARGS__); }))                                           \
            QCOMPARE(actual, (__VA_ARGS__));                                                                 \
    } while (false)
