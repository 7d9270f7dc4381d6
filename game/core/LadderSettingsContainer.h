#pragma once

// Ladder geometry and timing. Positions are fractions of a ladder's height: 0 at its bottom
// border, 1 at its top border.
struct LadderSettingsContainer {
    float EnteringExitingTime = 0.1f;  // seconds of the move onto or off a ladder
    float EnteringTopBorder = 0.9f;
    float EnteringBottomBorder = 0.1f;
    float EnteringDelta = 0.0001f;  // moves an enter fraction towards the middle
    float ExitingBottomBorder = 0;
    float ExitingTopBorder = 1;
    float ExitingDelta = 0;  // moves an exit fraction away from the middle
    float DistanceHorizontalToLeave = 0.5f;
};
