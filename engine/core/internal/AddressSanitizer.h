#pragma once

namespace engine {

// Whether this is the address sanitizer build, where the engine's own pools step aside so that
// every object has a heap block of its own and a use after free shows. g++ says so with
// __SANITIZE_ADDRESS__, clang before 15 only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
inline constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace engine
