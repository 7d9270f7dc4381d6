/*
 * Parses the command line, then validates the assets or runs the game, in the browser's loop or
 * natively.
 */
#include <cstdio>
#include <string>

#include "App.h"
#include "Options.h"
#include "engine/assets/Assets.h"
#ifdef __EMSCRIPTEN__
#include "web/BrowserRun.h"
#endif

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseOptions(argc, argv, error);
    // No options and no error text prints the usage to stdout and exits 0; an error goes to stderr
    // and exits 2.
    if (!options) {
        if (!error.empty()) std::fprintf(stderr, "horde-rise: %s\n", error.c_str());
        std::fputs(Usage(), error.empty() ? stdout : stderr);
        return error.empty() ? 0 : 2;
    }
    if (!options->assetsDir.empty()) engine::Assets::SetRoot(options->assetsDir);
    if (options->validate) return ValidateAssets();
#ifdef __EMSCRIPTEN__
    return RunInBrowser(*options);
#else
    GameApp app;
    return app.Run(*options);
#endif
}
