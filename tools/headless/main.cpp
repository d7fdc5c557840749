// glouto-headless: the game without a window.
//
//   glouto-headless [--seed N] [--difficulty D] [--minutes M] [--level L]
//                   [--levels FILE --header H] [--greedy] [--record FILE]
//       plays one game with a random (or greedy) player and prints its
//       score, the game time and how much faster than real time it ran;
//   glouto-headless --fuzz [--minutes M] [--seed N]
//       plays every built-in level at every difficulty for M game minutes
//       each, greedy and random players in turn, checking the rules'
//       invariants after every tick; a broken
//       invariant prints the seeds and writes the replay that reproduces it;
//   glouto-headless --replay FILE
//       replays a recorded game and checks it reaches the same states and
//       score (exit status 0 when it does).
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include "model/autoplay.h"
#include "model/replay.h"

namespace {

// An unreadable or missing file gives an empty QByteArray, the same result as an empty file.
QByteArray read_file(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// This succeeds only when the file opens and every byte is written; Truncate replaces any earlier
// content at the path.
bool write_file(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// GameOver is printed as "lost". The "?" after the switch covers values outside the listed
// enumerators.
const char* phase_name(Phase phase) {
    switch (phase) {
        case Phase::Stopped:
            return "stopped";
        case Phase::Playing:
            return "playing";
        case Phase::Paused:
            return "paused";
        case Phase::Dying:
            return "dying";
        case Phase::GameOver:
            return "lost";
        case Phase::Won:
            return "won";
    }
    return "?";
}

// The exit status is 2 when the text does not parse as a replay, 1 when play_replay reports a
// difference and 0 when it returns an empty string.
int replay_file(const QString& path) {
    const std::optional<Replay> replay = Replay::from_text(read_file(path));
    if (!replay) {
        std::fprintf(stderr, "%s: not a replay record\n", qPrintable(path));
        return 2;
    }
    GameModel model;
    const QString difference = play_replay(*replay, model);
    if (!difference.isEmpty()) {
        std::printf("replay differs: %s\n", qPrintable(difference));
        return 1;
    }
    // end_time is cast to long long to match %lld, and the input count uses %zu for the size_t.
    std::printf("replay matches: %zu inputs, %lld ms of game time, score %d\n",
                replay->inputs.size(), static_cast<long long>(replay->end_time), replay->score);
    return 0;
}

// Every built-in level at every difficulty, `minutes` of game time each.
int fuzz(const QByteArray& levels, int minutes, uint32_t seed) {
    // Minutes are widened before multiplying, so large values do not overflow int; for example, 10
    // minutes gives 600000 ms per level and difficulty.
    const int64_t per_case_ms = int64_t(minutes) * 60 * 1000;
    int64_t total_game_ms = 0;
    int64_t total_ticks = 0;
    // Only the counters are summed into seen; its other fields stay untouched.
    AutoplayResult seen;
    QElapsedTimer wall;
    wall.start();
    // A single model is reused for every game, so after autoplay returns it still holds the game
    // just played, which is what Replay::of records below.
    GameModel model;
    for (int level = 1; level <= 60; ++level) {
        for (int difficulty = 0; difficulty <= 2; ++difficulty) {
            int64_t played = 0;
            // Rounds continue until the case's game time is used up, and each round passes only
            // the remaining time to autoplay.
            for (uint32_t round = 0; played < per_case_ms; ++round) {
                GameSetup setup;
                setup.level_text = levels;
                setup.first_level = level;
                setup.difficulty = difficulty;
                // Seeds are built from level, difficulty and round: seed 1, level 3, difficulty 2
                // and round 4 give 1 + 3000 + 200 + 4 = 3205.
                setup.seed = seed + uint32_t(level) * 1000u + uint32_t(difficulty) * 100u + round;
                // The player seed is derived from the game seed by a fixed XOR, so printing both
                // lets a failing pair be replayed exactly.
                const uint32_t player_seed = setup.seed ^ 0x5eed5u;
                // Every other round a greedy player, which goes further.
                const PlayerStyle style = round % 2 ? PlayerStyle::Random : PlayerStyle::Greedy;
                const AutoplayResult result =
                    autoplay(model, setup, player_seed, per_case_ms - played, style);
                // Counting at least 1 ms per round keeps the loop moving even when a game reports
                // no game time; otherwise such a case could loop forever.
                played += std::max<int64_t>(result.game_ms, 1);
                total_game_ms += result.game_ms;
                total_ticks += result.ticks;
                seen.pellets += result.pellets;
                seen.items += result.items;
                seen.bombs += result.bombs;
                seen.ghosts_eaten += result.ghosts_eaten;
                seen.deaths += result.deaths;
                seen.levels += result.levels;
                // The first broken invariant ends the whole run with status 1. For example, seed
                // 1, level 12, difficulty 1 and round 3 write broken-l12-d1-s12104.replay.
                if (!result.broken.isEmpty()) {
                    const QString path = QStringLiteral("broken-l%1-d%2-s%3.replay")
                                             .arg(level)
                                             .arg(difficulty)
                                             .arg(setup.seed);
                    write_file(path, Replay::of(model).to_text());
                    std::printf(
                        "BROKEN level %d difficulty %d game seed %u %s player seed %u at %lld "
                        "ms: %s\n  replay with its inputs written to %s\n",
                        level, difficulty, setup.seed,
                        style == PlayerStyle::Greedy ? "greedy" : "random", player_seed,
                        static_cast<long long>(result.game_ms), qPrintable(result.broken),
                        qPrintable(path));
                    return 1;
                }
            }
        }
        std::fflush(stdout);
    }
    // The speed-up is game seconds divided by real seconds; for example, 10800 game seconds in 12
    // s of real time prints 900. A zero elapsed time prints 0 instead of dividing.
    const double seconds = wall.nsecsElapsed() / 1e9;
    // total_game_ms / 60000 is integer division, so partial minutes are dropped from the printed
    // total.
    std::printf(
        "fuzz: 60 levels x 3 difficulties, %lld game minutes, %lld ticks, no invariant "
        "broken; %.1f s of real time, %.0f times faster than the game\n",
        static_cast<long long>(total_game_ms / 60000), static_cast<long long>(total_ticks), seconds,
        seconds > 0 ? total_game_ms / 1000.0 / seconds : 0.0);
    std::printf(
        "played: %d pellets, %d bonus items, %d bombs, %d ghosts eaten, %d deaths, %d "
        "levels started\n",
        seen.pellets, seen.items, seen.bombs, seen.ghosts_eaten, seen.deaths, seen.levels);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // process() reads the arguments from app; --help prints the usage and exits there.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plays Glouto 2005 games without a window."));
    parser.addHelpOption();
    // Options with a default return it from value() when not given: seed 1, difficulty 1, 10
    // minutes, level 1 and header 0.
    const QCommandLineOption seed_option(QStringLiteral("seed"), QStringLiteral("Game seed."),
                                         QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption difficulty_option(QStringLiteral("difficulty"),
                                               QStringLiteral("0 easy, 1 normal, 2 hard."),
                                               QStringLiteral("d"), QStringLiteral("1"));
    const QCommandLineOption minutes_option(QStringLiteral("minutes"),
                                            QStringLiteral("Game minutes to play."),
                                            QStringLiteral("m"), QStringLiteral("10"));
    const QCommandLineOption level_option(QStringLiteral("level"), QStringLiteral("First level."),
                                          QStringLiteral("l"), QStringLiteral("1"));
    // --levels, --record and --replay have no default, so they are tested with isSet before use.
    const QCommandLineOption levels_option(QStringLiteral("levels"),
                                           QStringLiteral("A level file (default: built-in)."),
                                           QStringLiteral("file"));
    const QCommandLineOption header_option(QStringLiteral("header"),
                                           QStringLiteral("Header lines of the level file."),
                                           QStringLiteral("h"), QStringLiteral("0"));
    const QCommandLineOption record_option(QStringLiteral("record"),
                                           QStringLiteral("Write the game's replay here."),
                                           QStringLiteral("file"));
    const QCommandLineOption replay_option(QStringLiteral("replay"),
                                           QStringLiteral("Check a recorded replay."),
                                           QStringLiteral("file"));
    // --greedy and --fuzz take no value; only their presence counts.
    const QCommandLineOption greedy_option(
        QStringLiteral("greedy"), QStringLiteral("A player that runs for food (default: random)."));
    const QCommandLineOption fuzz_option(
        QStringLiteral("fuzz"), QStringLiteral("Every built-in level at every difficulty."));
    parser.addOptions({seed_option, difficulty_option, minutes_option, level_option, levels_option,
                       header_option, record_option, replay_option, greedy_option, fuzz_option});
    parser.process(app);

    // --replay takes precedence, and every other option is then ignored.
    if (parser.isSet(replay_option)) {
        return replay_file(parser.value(replay_option));
    }
    // Without --levels, the level text comes from the Qt resource path.
    const QByteArray levels = parser.isSet(levels_option)
                                  ? read_file(parser.value(levels_option))
                                  : read_file(QStringLiteral(":/levels/builtin_levels.txt"));
    // toUInt and toInt give 0 for text that is not a number.
    const uint32_t seed = parser.value(seed_option).toUInt();
    const int minutes = parser.value(minutes_option).toInt();
    // Fuzzing uses whichever level text was loaded but ignores --difficulty, --level, --header,
    // --greedy and --record.
    if (parser.isSet(fuzz_option)) {
        return fuzz(levels, minutes, seed);
    }

    GameSetup setup;
    setup.level_text = levels;
    // Header lines are set only for a single game; the fuzz setups keep the GameSetup default.
    setup.header_lines = parser.value(header_option).toInt();
    setup.first_level = parser.value(level_option).toInt();
    setup.difficulty = parser.value(difficulty_option).toInt();
    setup.seed = seed;
    GameModel model;
    QElapsedTimer wall;
    wall.start();
    // The player seed is derived from --seed in the same way as in fuzz, so passing a failing game
    // seed, level and difficulty (and --greedy for a greedy player) gives the same pair of seeds.
    const AutoplayResult result =
        autoplay(model, setup, seed ^ 0x5eed5u, int64_t(minutes) * 60000,
                 parser.isSet(greedy_option) ? PlayerStyle::Greedy : PlayerStyle::Random);
    const double seconds = wall.nsecsElapsed() / 1e9;
    std::printf(
        "game over after %.1f game seconds (%d ticks): %s on level %d, score %d; "
        "%.3f s of real time, %.0f times faster than the game\n",
        result.game_ms / 1000.0, result.ticks, phase_name(result.phase), result.level, result.score,
        seconds, seconds > 0 ? result.game_ms / 1000.0 / seconds : 0.0);
    // A broken invariant is reported after the summary line, and the replay is still recorded
    // before the status is returned.
    if (!result.broken.isEmpty()) {
        std::printf("BROKEN: %s\n", qPrintable(result.broken));
    }
    // The game is recorded even when an invariant broke; a failed write returns 2, which takes the
    // place of the broken status.
    if (parser.isSet(record_option) &&
        !write_file(parser.value(record_option), Replay::of(model).to_text())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(parser.value(record_option)));
        return 2;
    }
    return result.broken.isEmpty() ? 0 : 1;
}
