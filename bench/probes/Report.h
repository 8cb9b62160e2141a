#pragma once

#include "bench/Usage.h"

#include <cstdio>

/// Tells the driver of an event, in one line: its name, the time, and its figures.
inline void report(const char *event, std::initializer_list<double> figures = {})
{
    std::printf("%s %s", event, QByteArray::number(Usage::now().count(), 'f').constData());
    for (const double figure : figures)
        std::printf(" %s", QByteArray::number(figure, 'f').constData());
    std::puts("");
    std::fflush(stdout);
}
