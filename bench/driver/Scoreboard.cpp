#include "bench/driver/Scoreboard.h"

#include "platform/core/Json.h"

#include <QTextStream>

namespace {

struct Ratio {
    QString name;
    QString unit;
    QString measured;
    QString reference;
    double target;
    bool isMoreBetter = false;
};

const std::vector<Ratio> ratios{
    {"first_picture", "ms", "app", "mpv", 0.15},
    {"play_cpu", "% CPU", "app", "ffplay or mpv", 1.0},
    {"play_memory", "MB", "app", "mpv", 1.5},
    {"publish_cpu", "% CPU", "app", "ffmpeg", 1.1},
    {"start", "ms", "app", "empty window", 3},
    {"chat_flood", "pictures/s", "flooded", "silent", 0.99, true},
    {"audience", "ms", "5,000 viewers", "500 viewers", 12},
    {"room_cycles", "MB", "200 visits", "20 visits", 1.05},
};

QString describe(const Ratio &ratio, double measured, double reference)
{
    const auto side = [&](double figure, const QString &label) {
        return QString("%1 %2 (%3)").arg(figure, 0, 'f', 2).arg(ratio.unit, label);
    };
    return QString("%1 %2 = %3 / %4")
        .arg(ratio.name, -13)
        .arg(measured / reference, 6, 'f', 3)
        .arg(side(measured, ratio.measured), side(reference, ratio.reference));
}

} // namespace

QStringList Scoreboard::names()
{
    QStringList names;
    for (const Ratio &ratio : ratios)
        names << ratio.name;
    return names;
}

void Scoreboard::add(const QString &name, double measured, double reference)
{
    m_runs[name].push_back({measured, reference});
    QTextStream(stdout) << describe(*std::ranges::find(ratios, name, &Ratio::name), measured, reference)
                        << '\n';
}

void Scoreboard::printMedians() const
{
    QTextStream out(stdout);
    out << "\nMedians\n";
    for (const Ratio &ratio : ratios) {
        if (!m_runs.contains(ratio.name))
            continue;
        const Run run = medianOf(ratio.name);
        const bool isMet = ratio.isMoreBetter ? run.ratio() >= ratio.target : run.ratio() <= ratio.target;
        out << describe(ratio, run.measured, run.reference).leftJustified(82)
            << (isMet ? " meets " : " MISSES ") << (ratio.isMoreBetter ? "at least " : "at most ")
            << ratio.target << '\n';
    }
}

QByteArray Scoreboard::mediansAsJson() const
{
    Value medians = Value::record();
    for (const auto &[name, runs] : m_runs)
        medians.set(name, medianOf(name).ratio());
    return Json::write(medians) + '\n';
}

Scoreboard::Run Scoreboard::medianOf(const QString &name) const
{
    std::vector<Run> runs = m_runs.at(name);
    std::ranges::sort(runs, {}, &Run::ratio);
    return runs[runs.size() / 2];
}
