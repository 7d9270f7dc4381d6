/*
 * Reads the command line into an Options in one pass from left to right. Each argument is matched
 * by its full name; those that take a value pull in the next argument, mostly through the value
 * helper, which also moves the loop on. The first bad argument ends the pass with no Options
 * returned, so a caller never sees a half-filled one. Whether the options fit together is not
 * checked here.
 */
#include "Options.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// Succeeds only when the number fits T and uses up the whole text: 12 passes, while 12x stops at
// the x and fails, as does an empty text. from_chars skips no spaces and takes no plus sign.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* Usage() {
    return "usage: horde-rise [options]\n"
           "  --headless            run without a window (fixed 1/60 s frames)\n"
           "  --frames N            stop after N frames\n"
           "  --seed S              seed the random numbers (same seed and input: same run)\n"
           "  --data-dir DIR        the private storage folder (save file, settings, analytics)\n"
           "  --events FILE         write the event log, one JSON object per line\n"
           "  --level N|stress      build level N (or the stress level) instead of the stored one\n"
           "  --autoplay            let the bot play\n"
           "  --autoplay-still      a bot that presses the buttons but never moves\n"
           "  --autoplay-novice     a bot that plays as a new player: follows the arrow, never shops\n"
           "  --levels N            with --autoplay: stop after N level results\n"
           "  --screenshot FILE     write the last frame as a PNG (with a window)\n"
           "  --size WxH            window size in pixels (default 540x960)\n"
           "  --show-fps            show frames per second and each frame's milliseconds (with a window)\n"
           "  --assets DIR          the assets folder\n"
           "  --record FILE         record the input of this session\n"
           "  --replay FILE         replay recorded input (headless)\n"
           "  --validate            check every asset and exit (2 on any error)\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // i is captured by reference, so taking a value also skips it in the loop. The value is
        // taken whatever it looks like: --events --headless names a file called --headless.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        // The still and novice options also turn autoplay on, because the app creates the bot only
        // when autoplay is set.
        if (arg == "--headless") o.headless = true;
        else if (arg == "--validate") o.validate = true;
        else if (arg == "--autoplay") o.autoplay = true;
        else if (arg == "--autoplay-still") o.autoplay = o.autoplayStill = true;
        else if (arg == "--show-fps") o.showFps = true;
        else if (arg == "--autoplay-novice") o.autoplay = o.autoplayNovice = true;
        else if (arg == "--level" && i + 1 < argc && std::string_view(argv[i + 1]) == "stress") {
            o.stressLevel = true;
            ++i;
        } else if (arg == "--frames" || arg == "--levels" || arg == "--level") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            // Negative numbers are refused, so the -1 that means no limit in frames and levels
            // stays a default that cannot be typed.
            if (!ParseNumber(v, n) || n < 0) {
                error = std::string(arg) + ": expected a whole number, got '" + std::string(v) + "'";
                return std::nullopt;
            }
            if (arg == "--frames") o.frames = n;
            else if (arg == "--levels") o.levels = n;
            else o.level = n;
        } else if (arg == "--seed") {
            uint64_t s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s)) {
                error = "--seed: expected a whole number, got '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.seed = s;
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            const size_t x = v.find('x');
            // The search result is tested first, as both substr calls depend on it. For 800x600
            // the x is at 3, giving width 800 and height 600. Width may already be stored when
            // height fails, but o is then dropped.
            if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), o.width) ||
                !ParseNumber(v.substr(x + 1), o.height) || o.width <= 0 || o.height <= 0) {
                error = "--size: expected WIDTHxHEIGHT, got '" + std::string(v) + "'";
                return std::nullopt;
            }
            if (o.width > kMaxScreenSide || o.height > kMaxScreenSide) {
                error = "--size: at most " + std::to_string(kMaxScreenSide) + " pixels a side, got '" + std::string(v) +
                        "'";
                return std::nullopt;
            }
        } else if (arg == "--data-dir" || arg == "--events" || arg == "--screenshot" || arg == "--assets" ||
                   arg == "--record" || arg == "--replay") {
            if (!value(v)) return std::nullopt;
            // The last choice catches what no test above it matches, so a name added to the
            // condition needs its own test here or its value lands in replayFile.
            std::string& target = arg == "--data-dir"     ? o.dataDir
                                  : arg == "--events"     ? o.eventsFile
                                  : arg == "--screenshot" ? o.screenshot
                                  : arg == "--assets"     ? o.assetsDir
                                  : arg == "--record"     ? o.recordFile
                                                          : o.replayFile;
            target = std::string(v);
        } else if (arg == "--help" || arg == "-h") {
            // Help stops the parse at once, with no Options returned and later arguments unread.
            error = "";
            return std::nullopt;
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    return o;
}
