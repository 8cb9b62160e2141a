#pragma once

class Scoreboard;
class Station;

/// Each measures both sides of its ratios in that many runs, with fresh processes for every run.
namespace Trials {

/// `first_picture`, `moving_picture`, `latency`, `play_cpu` and `play_memory`, on the station given.
void play(Station &station, int runs, Scoreboard &board);
void publish(Station &station, int runs, Scoreboard &board);
void start(Station &station, int runs, Scoreboard &board);
/// `chat_flood` and `chat_flood_5000`.
void chatFlood(Station &station, int runs, Scoreboard &board);
/// `audience` and `audience_20000`.
void audience(Station &station, int runs, Scoreboard &board);
void audienceFrames(Station &station, int runs, Scoreboard &board);
void audienceLeave(Station &station, int runs, Scoreboard &board);
void roomCycles(Station &station, int runs, Scoreboard &board);
/// `av_drift` and `delay_drift`, in one long watch whatever the number of runs.
void drift(Station &station, int runs, Scoreboard &board);

} // namespace Trials
