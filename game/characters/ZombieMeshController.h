#pragma once
#include "characters/AnimationController.h"

// A zombie's animation parameters: the shared set plus the rise ("Spawn") and the jump.
class ZombieMeshController : public AnimationController {
public:
    std::string Spawn = "Spawn";

    void Init() override;
    void StartSpawnAnimation();
    void EndSpawnAnimation();
    void Jump(bool enabled);

private:
    BoolParameter spawn_, jump_;
};
