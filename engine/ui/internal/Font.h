#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// The UI font: a regular and a bold face baked at kBakeSize pixels into one single-channel
// atlas, which also holds a white texel for flat shapes. Latin-1 and a few symbols.
class Font {
public:
    static constexpr float kBakeSize = 48.f;

    struct Glyph {
        float x0, y0, x1, y1;  // quad relative to the pen on the baseline, y up, bake pixels
        float u0, v0, u1, v1;
        float advance;
    };

    // The shared font, baked from assets/fonts on first use; when the files are missing it logs
    // once and has no glyphs (texts draw nothing, shapes still draw).
    static Font& Shared();

    // Bakes from TrueType files; false (with a logged message naming the file) on failure.
    bool Load(const std::string& regularPath, const std::string& boldPath);
    bool loaded() const { return loaded_; }

    // The glyph of a code point, or of '?' when the font lacks it; null when nothing is loaded.
    const Glyph* Find(uint32_t codepoint, bool bold) const;
    float ascent() const { return ascent_; }    // bake pixels above the baseline
    float descent() const { return descent_; }  // bake pixels below (positive)
    float lineHeight() const { return lineHeight_; }

    int atlasWidth() const { return width_; }
    int atlasHeight() const { return height_; }
    const std::vector<uint8_t>& atlas() const { return pixels_; }
    glm::vec2 whiteUv() const { return whiteUv_; }

    // Decodes one UTF-8 code point at text[i], advancing i; bad bytes read as '?'.
    static uint32_t NextCodepoint(std::string_view text, size_t& i);

private:
    struct Range {
        uint32_t first;
        std::vector<Glyph> glyphs;
    };
    bool Bake(const std::vector<uint8_t>& regular, const std::vector<uint8_t>& bold);

    std::vector<Range> ranges_[2];
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    glm::vec2 whiteUv_{0.f, 0.f};
    bool loaded_ = false;
};

}  // namespace engine
