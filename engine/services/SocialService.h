#pragma once

namespace engine {

// Stand-in for the social SDK: it is never initialised here, and activation is a no-op.
class SocialService {
public:
    static bool IsInitialized() { return false; }
    static void ActivateApp() {}
};

}  // namespace engine
