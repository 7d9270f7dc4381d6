/*
 * Picks the backend for a requested kind at run time, while the compiler target decides which ones
 * exist: headless in both builds, web under Emscripten, desktop elsewhere.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/headless/HeadlessPlatform.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/WebPlatform.h"
#else
#include "engine/platform/desktop/DesktopPlatform.h"
#endif

namespace engine {

std::unique_ptr<Platform> Platform::Create(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Headless: return std::make_unique<HeadlessPlatform>();
#ifdef __EMSCRIPTEN__
        case PlatformKind::Web: return std::make_unique<WebPlatform>();
#else
        case PlatformKind::Desktop: return std::make_unique<DesktopPlatform>();
#endif
        // A kind left out of this build lands here, so callers must check for null.
        default: return nullptr;
    }
}

}  // namespace engine
