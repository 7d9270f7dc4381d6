#pragma once

namespace engine {

// Stand-in for the ad mediation of the publisher's SDK: no ads are shown on any platform.
class AdsService {
public:
    static bool IsInitialized() { return false; }
    static void ShowBanner() {}
    static void ShowInterstitial() {}
};

}  // namespace engine
