/*
 * Holds the table of ratios with their targets, and judges the collected runs against it. Each
 * added run is stored under its ratio's name and printed at once. At the end one run per ratio,
 * its median, is compared with the target for the printed summary and reduced to a single number
 * for the JSON. Ratios with a slack are compared by size rather than by quotient throughout.
 */
#include "bench/driver/Scoreboard.h"

#include "platform/core/Json.h"

#include <QTextStream>

#include <optional>

namespace {

struct Ratio {
    QString name;
    QString unit;
    QString measured;
    QString reference;
    double target;
    bool isMoreBetter = false;
    /// A figure that should stay near zero is no ratio: its size is held to the target, and to the
    /// reference's size plus this.
    std::optional<double> slack = std::nullopt;

    bool isMet(double measured, double reference) const
    {
        // With target 20 and slack 10, a measured -15 beside a reference of 4 misses: 15 is within
        // 20, but above 4 + 10. The sign does not matter here.
        if (slack)
            return std::abs(measured) <= target && std::abs(measured) <= std::abs(reference) + *slack;
        // For first_picture, 300 ms against 1000 ms gives 0.3, which meets the target of 0.4.
        return isMoreBetter ? measured / reference >= target : measured / reference <= target;
    }
};

// The order here is the order of names() and of the printed medians. Names ending in a station's
// suffix must match what the trials add for that station.
const std::vector<Ratio> ratios{
    {"first_picture", "ms", "app", "best peer", 0.4},
    {"first_picture_gop2s", "ms", "app", "best peer", 0.3},
    {"moving_picture", "ms", "after the first", "start buffer", 1.1},
    {"moving_picture_gop2s", "ms", "after the first", "start buffer", 1.1},
    {"latency", "ms", "app", "start buffer", 1.075},
    {"latency_gop2s", "ms", "app", "start buffer", 1.075},
    {"play_cpu", "% CPU", "app", "best peer", 0.8},
    {"play_cpu_gop2s", "% CPU", "app", "best peer", 0.8},
    {"play_memory", "MB", "app", "best peer", 1.0},
    {"play_memory_gop2s", "MB", "app", "best peer", 1.0},
    {"publish_cpu", "% CPU", "app", "ffmpeg", 0.8},
    {"start", "ms", "app", "empty window", 3},
    {"chat_flood", "pictures/s", "flooded", "silent", 0.99, true},
    {"chat_flood_5000", "pictures/s", "5,000 lines/s", "silent", 0.99, true},
    {"audience", "ms", "5,000 viewers", "500 viewers", 12},
    {"audience_20000", "ms", "20,000 viewers", "2,000 viewers", 12},
    {"audience_20000_frames", "pictures", "taking in 20,000", "quiet", 0.95, true},
    {"audience_leave", "ms", "5,000 leave", "500 leave", 12},
    {"room_cycles", "MB", "1,000 visits", "100 visits", 1.02},
    {"av_drift", "ms/h", "app", "best peer", 20, false, 10},
    {"delay_drift", "ms/h", "app", "best peer", 20, false, 10},
};

const Ratio &ratioNamed(const QString &name)
{
    // The name must stand in the table, as there is no fallback for an unknown one.
    return *std::ranges::find(ratios, name, &Ratio::name);
}

QString describe(const Ratio &ratio, double measured, double reference, const QString &label)
{
    const auto side = [&](double figure, const QString &label) {
        return QString("%1 %2 (%3)").arg(figure, 0, 'f', 2).arg(ratio.unit, label);
    };
    const QString ours = side(measured, ratio.measured);
    // A label given with the run takes the place of the table's name for the reference, such as
    // when the best peer differs between runs.
    const QString theirs = side(reference, label.isEmpty() ? ratio.reference : label);
    if (ratio.slack)
        return QString("%1 %2 beside %3").arg(ratio.name, -20).arg(ours, theirs);
    return QString("%1 %2 = %3 / %4")
        .arg(ratio.name, -20)
        .arg(measured / reference, 6, 'f', 3)
        .arg(ours, theirs);
}

} // namespace

QStringList Scoreboard::names()
{
    QStringList names;
    for (const Ratio &ratio : ratios)
        names << ratio.name;
    return names;
}

void Scoreboard::add(const QString &name, double measured, double reference, const QString &label)
{
    // The first run of a name creates its entry, so a list in m_runs is never empty and medianOf
    // can rely on that.
    m_runs[name].push_back({measured, reference, label});
    QTextStream(stdout) << describe(ratioNamed(name), measured, reference, label) << '\n';
}

void Scoreboard::printMedians() const
{
    QTextStream out(stdout);
    out << "\nMedians\n";
    for (const Ratio &ratio : ratios) {
        // Ratios whose trial did not run have no entry, and medianOf would throw for them.
        if (!m_runs.contains(ratio.name))
            continue;
        const Run run = medianOf(ratio.name);
        out << describe(ratio, run.measured, run.reference, run.label).leftJustified(96)
            << (ratio.isMet(run.measured, run.reference) ? " meets " : " MISSES ")
            << (ratio.isMoreBetter ? "at least " : "at most ") << ratio.target;
        if (ratio.slack)
            out << " either way, and the reference's size plus " << *ratio.slack;
        out << '\n';
    }
}

QByteArray Scoreboard::mediansAsJson() const
{
    Value medians = Value::record();
    for (const auto &[name, runs] : m_runs) {
        const Run run = medianOf(name);
        // A drift is written as its measured figure with its sign, since a quotient of two figures
        // near zero would say little.
        medians.set(name, ratioNamed(name).slack ? run.measured : run.ratio());
    }
    return Json::write(medians) + '\n';
}

Scoreboard::Run Scoreboard::medianOf(const QString &name) const
{
    // Sorts a copy, so the runs keep the order in which they were added. Returning a whole run
    // keeps both sides and the label from the same measurement, which separate medians of each
    // side would not.
    std::vector<Run> runs = m_runs.at(name);
    if (ratioNamed(name).slack)
        std::ranges::sort(runs, {}, &Run::measured);
    else
        std::ranges::sort(runs, {}, &Run::ratio);
    // Of five runs this is index 2, the middle one; of four it is also index 2, the third.
    return runs[runs.size() / 2];
}
