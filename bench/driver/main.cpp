/*
 * Reads the options, sets up the desktop and two stations that differ in key frame interval, and
 * runs the chosen trials on them one after another. The trials add their runs to one scoreboard,
 * whose medians are then printed and written to a file. Bad arguments end the program before
 * anything is started.
 */
#include "bench/driver/Desktop.h"
#include "bench/driver/Scoreboard.h"
#include "bench/driver/Station.h"
#include "bench/driver/Trials.h"
#include "sandbox/Sandbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <span>

namespace {

// Ties a measuring function to the ratios it adds, listed without a station's suffix.
struct Trial {
    QStringList ratios;
    void (*measure)(Station &station, int runs, Scoreboard &board);
    /// Whether it runs on every station, its ratios' names taking the station's suffix, or on the first.
    bool isOnEveryStation = false;
};

// These names, with the suffix where a trial runs on every station, must match the scoreboard's
// table, or choosing such a ratio on the command line would start no trial.
const Trial trials[] = {
    {{"first_picture", "moving_picture", "latency", "play_cpu", "play_memory"}, Trials::play, true},
    {{"publish_cpu"}, Trials::publish},
    {{"start"}, Trials::start},
    {{"chat_flood", "chat_flood_5000"}, Trials::chatFlood},
    {{"audience", "audience_20000"}, Trials::audience},
    {{"audience_20000_frames"}, Trials::audienceFrames},
    {{"audience_leave"}, Trials::audienceLeave},
    {{"room_cycles"}, Trials::roomCycles},
    {{"av_drift", "delay_drift"}, Trials::drift},
};

int fail(const QString &reason)
{
    QTextStream(stderr) << "pelora-bench: " << reason << Qt::endl;
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Measures the app beside its peers.");
    parser.addHelpOption();
    const QCommandLineOption runsOption("runs", "How often each ratio is measured.", "N", "5");
    const QCommandLineOption outputOption("output", "Where the medians go.", "FILE", "bench.json");
    parser.addOptions({runsOption, outputOption});
    parser.addPositionalArgument("name", "Only these of: " + Scoreboard::names().join(", "), "[name...]");
    parser.process(application);

    const int runs = parser.value(runsOption).toInt();
    // Text that is no number also ends here, as toInt() gives 0 for it.
    if (runs < 1)
        return fail("--runs takes a number from 1 on");
    const QStringList chosen = parser.positionalArguments();
    for (const QString &name : chosen) {
        if (!Scoreboard::names().contains(name))
            return fail("there is no ratio '" + name + "'");
    }

    const Desktop desktop;
    // Key frames as the app sends them, and as live services mostly do.
    const QString streamName = sandbox::Channel{.code = sandbox::Live::free}.stream();
    // Both may use the same stream name, as each station has a server of its own. The second sends
    // a key frame every 30 pictures, which is 2 s.
    Station stations[]{{streamName, 3, {}}, {streamName, 2 * Station::frameRate, "_gop2s"}};
    Scoreboard board;
    for (const auto &[ratios, measure, isOnEveryStation] : trials) {
        // Trials that are not for every station see only the first, whose suffix is empty.
        for (Station &station : std::span(stations).first(isOnEveryStation ? std::size(stations) : 1)) {
            // One chosen name runs its whole trial, so the trial's other ratios are measured too.
            // "latency_gop2s" runs Trials::play on the second station alone.
            const bool isChosen = std::ranges::any_of(
                ratios, [&](const QString &ratio) { return chosen.contains(ratio + station.suffix()); });
            if (chosen.isEmpty() || isChosen)
                measure(station, runs, board);
        }
    }
    // Printed before the file is opened, so the results of a long run still show if writing fails.
    board.printMedians();

    QFile output(parser.value(outputOption));
    if (!output.open(QFile::WriteOnly) || output.write(board.mediansAsJson()) < 0)
        return fail("cannot write " + output.fileName());
    return EXIT_SUCCESS;
}
