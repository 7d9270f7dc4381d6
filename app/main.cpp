#include <cstdio>
#include <string>

#include "Options.h"
#include "engine/core/Random.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseOptions(argc, argv, error);
    if (!options) {
        if (!error.empty()) std::fprintf(stderr, "horde-rise: %s\n", error.c_str());
        std::fputs(Usage(), error.empty() ? stdout : stderr);
        return error.empty() ? 0 : 2;
    }
    engine::Random::Global().Seed(options->seed.value_or(1));
    engine::Scene scene;
    engine::FrameLoop loop(scene);
    for (int frame = 0; options->frames < 0 || frame < options->frames; ++frame) loop.Frame(1.f / 60.f);
    return 0;
}
