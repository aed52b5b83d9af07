/*
 * Turns the command line into an Options value for the caller, which starts the game only when
 * parseOptions returns true. Arguments are read left to right, each option filling its own field.
 * The options that take a value have it checked before it is used, and any bad one stops the parse
 * with one refusal. The combinations that cannot go together are judged only after the last
 * argument. Fields set before a refusal stay set in `options`, but the caller exits on false.
 */
#include "app/options.h"

#include "runtime/check.h"
#include "runtime/conversions.h"
#include "runtime/game_speed.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace rinne {

// Printed to stdout by --help and -h.
const char* const usage =
    "Usage: rinne-rescue [--lang ja|en] [--scale N] [--seed N] [--speed F] [--record FILE]\n"
    "       rinne-rescue --replay FILE [--headless | --speed F]\n"
    "\n"
    "A rescue story with seven mini-games, under a thirty-minute game clock, in Japanese or English.\n"
    "The game needs no option; --lang and --scale are for players, the others for testing and replays.\n"
    "\n"
    "  --lang L   play in language L: ja (Japanese, the original) or en (English); without it, the\n"
    "             first of these the locale asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else ja\n"
    "  --scale N  show every window N times as large (1 to 4), with sharp pictures and text\n"
    "  --seed N   make every reseed of the random source derive from N, so the same seed and\n"
    "             the same clicks at the same times replay the same run\n"
    "  --speed F  run the game's clock F times faster (1 to 100): every interval, wait and tick\n"
    "  --record FILE\n"
    "             write the run to FILE as it is played, to attach to a problem report\n"
    "  --replay FILE\n"
    "             play a recorded run in the game's windows, at the speed it was recorded at\n"
    "             or at --speed, in the language it was recorded in; exit status 3 if it no longer\n"
    "             goes as recorded, 2 if FILE is refused\n"
    "  --headless with --replay: play it without windows, as fast as it goes, and print the\n"
    "             screens visited and how the run ended\n"
    "  --exit-after-first-paint\n"
    "             quit as soon as the first window has painted (start-up benchmarks)\n"
    "  --version  print the version\n"
    "  --help     show this text\n"
    "\n"
    "To report a problem, start the game with --record FILE and attach FILE to the report.\n";

// A repeated option overwrites its earlier value, so "--scale 2 --scale 3" leaves 3.
bool parseOptions(int argc, char** argv, Options& options, int& exitCode)
{
    // Every wrong use is one line on stderr and exit status 2, before any window opens.
    const auto refuse = [&exitCode](const std::string& why) {
        rt::printError("%s", why.c_str());
        exitCode = 2;
        return false;
    };
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Answered at once, so later arguments go unchecked: "--help --bogus" prints the usage and
        // exits with 0.
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            exitCode = 0;
            return false;
        }
        if (arg == "--version") {
            std::printf("%s %s\n", rt::programName, RINNE_VERSION);
            exitCode = 0;
            return false;
        }
        const bool takesValue = arg == "--scale" || arg == "--seed" || arg == "--speed" || arg == "--record" ||
                                arg == "--replay" || arg == "--lang";
        // Checked before any argv[++i], so reading the value never passes argc: a lone "--seed"
        // gives argc 2, and i + 1 = 2 is refused.
        if (takesValue && i + 1 >= argc)
            return refuse(std::string(arg) + " needs a value (see --help)");
        if (arg == "--scale") {
            int scale = 0;
            if (!rt::parseNumber(argv[++i], scale) || scale < 1 || scale > 4)
                return refuse(std::string("--scale takes a whole number from 1 to 4, not '") + argv[i] + "'");
            options.scale = scale;
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!rt::parseNumber(argv[++i], seed))
                return refuse(std::string("--seed takes a whole number, not '") + argv[i] + "'");
            options.seed = seed;
        } else if (arg == "--speed") {
            double speed = 0;
            // GameSpeed decides the allowed range and also writes it into the message, so the two
            // cannot disagree.
            if (!rt::parseNumber(argv[++i], speed) || !rt::GameSpeed::allows(speed))
                return refuse("--speed takes a number from " + rt::GameSpeed::range() + ", not '" + argv[i] + "'");
            options.speed = speed;
        } else if (arg == "--lang") {
            // An unknown code comes back as nullptr, which is also the test for refusing it.
            options.language = rt::findLanguage(argv[++i]);
            if (!options.language)
                return refuse(std::string("--lang takes one of ") + rt::languageCodes() + ", not '" + argv[i] + "'");
        } else if (arg == "--record") {
            // Keeps the pointer into argv rather than a copy; argv lasts as long as the program.
            options.recordPath = argv[++i];
        } else if (arg == "--replay") {
            options.replayPath = argv[++i];
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--exit-after-first-paint") {
            options.exitAfterFirstPaint = true;
        } else {
            // This also catches a stray value that follows no option.
            return refuse(std::string("unknown option '") + argv[i] + "' (see --help)");
        }
    }
    // Because this runs after the loop, the order of options on the command line makes no
    // difference, and only the first conflict found is reported. The optionals are tested for
    // presence, so "--replay F --seed 0" is still refused.
    const char* conflict = nullptr;
    if (options.headless && !options.replayPath)
        conflict = "--headless goes with --replay";
    else if (options.replayPath && (options.recordPath || options.seed))
        conflict = "a replay takes its seed from the recording and records nothing";
    else if (options.replayPath && options.language)
        conflict = "a replay plays in the language it was recorded in";
    else if (options.headless && options.speed)
        conflict = "a headless replay runs as fast as it can; --speed is for replays in windows";
    else if (options.headless && options.scale)
        conflict = "a headless replay has no windows to scale";
    if (conflict)
        return refuse(conflict);
    // Leaves exitCode untouched; it only matters when the result is false.
    return true;
}

} // namespace rinne
