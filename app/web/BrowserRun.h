#pragma once
#include "app/Options.h"

// Runs the game from the browser's animation frames: starts it, answers the page's queries
// and returns at once; the frames go on until the game ends. The exit status of a failed start.
int RunInBrowser(Options options);
