#pragma once
#include <string>

#include "engine/scene/Component.h"

// Holds the interstitial placement; this build shows no ads.
class ZelkoAdsManager : public engine::Component {
public:
    std::string interstitialPlacement = "ad_interstitial_general";

    void ShowBanner() {}
    void ShowInterstitial() {}
};
