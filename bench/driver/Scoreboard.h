#pragma once

#include <QStringList>

#include <map>
#include <vector>

/// Collects both sides of each ratio, run by run, and prints them as they come.
class Scoreboard
{
public:
    static QStringList names();

    /// The label names the reference where it is chosen run by run.
    void add(const QString &name, double measured, double reference, const QString &label = {});
    /// For each ratio, the run that gave its median, beside the target.
    void printMedians() const;
    /// One flat object of the ratios that were measured.
    QByteArray mediansAsJson() const;

private:
    struct Run {
        double measured;
        double reference;
        QString label;

        double ratio() const { return measured / reference; }
    };

    /// Of an even number of runs, the one with the higher of the two middle ratios.
    Run medianOf(const QString &name) const;

    std::map<QString, std::vector<Run>> m_runs;
};
