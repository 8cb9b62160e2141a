#pragma once

#include <QRegularExpression>
#include <QTest>

/// Makes any warning of Qt or QML fail the running test function, from here to its end.
/// A warning that the test expects is announced with `QTest::ignoreMessage`.
struct WarningGuard {
    WarningGuard()
    {
        // The off-screen platform remarks on each window feature that it lacks.
        QTest::failOnWarning(QRegularExpression("^(?!This plugin does not support)"));
    }
};
