#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The command line of horde-rise.
struct Options {
    bool headless = false;
    bool validate = false;
    bool autoplay = false;
    bool autoplayStill = false;   // the bot only presses buttons and never moves (tests)
    bool showFps = false;         // the frame counter in a corner
    bool autoplayNovice = false;  // the bot plays as a new player would
    int frames = -1;              // -1: until the window closes (or the bot's levels are done)
    int levels = -1;              // with --autoplay: stop after this many level results
    std::optional<int> level;     // build this level number (debug level)
    bool stressLevel = false;     // build the stress level (outside the level cycle)
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string eventsFile;
    std::string screenshot;
    std::string assetsDir;
    std::string recordFile;
    std::string replayFile;
    int width = 540;
    int height = 960;
};

// The largest window or screen side asked for on the command line or in a recording: above
// what any phone or desktop screen has, below what window systems and GL drivers refuse.
constexpr int kMaxScreenSide = 8192;

// Parses argv; on a bad argument returns nothing and fills error.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* Usage();
