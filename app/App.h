#pragma once
#include <memory>

#include "Options.h"

// One run of the game: the storage and event log, the platform, the engine modules in their
// frame-loop slots, the start-up scene, and the loop until the window closes or the frame or
// level budget is spent. Returns the process exit status.
int RunGame(const Options& options);

// Loads every asset under the asset folder; prints each error, 2 when there was any.
int ValidateAssets();
