/*
 * Bakes a regular and a bold face into one single-channel atlas and answers glyph lookups from it.
 * Load reads and checks the files, then Bake packs each code range for both faces and takes the
 * line metrics from the regular one. Text is read by calling NextCodepoint repeatedly and passing
 * each result to Find. The atlas also keeps a white strip, so flat shapes can be drawn from the
 * same texture as text.
 */
#include "engine/ui/internal/Font.h"

#include <fstream>
#include <iterator>

// Both libraries are compiled privately into this file; their unused functions are expected.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kAtlasSize = 1024;
constexpr int kWhiteRows = 4;  // the atlas's top rows are left white for flat shapes

// Latin-1 and the symbols game texts use (dashes, ellipsis, bullet, arrows, euro, minus).
struct CodeRange {
    uint32_t first;
    int count;
};
constexpr CodeRange kRanges[] = {{32, 95},    {160, 96},   {0x2013, 2}, {0x2022, 1}, {0x2026, 1},
                                 {0x20AC, 1}, {0x2190, 4}, {0x2212, 1}, {0x2605, 2}, {0x2713, 1}};

// The TrueType and OpenType signatures; stb_truetype trusts its input, so others never reach it.
bool LooksLikeFont(const std::vector<uint8_t>& data) {
    // The size check also makes the four reads below valid.
    if (data.size() < 256) return false;
    const uint32_t tag = static_cast<uint32_t>(data[0]) << 24 | data[1] << 16 | data[2] << 8 | data[3];
    return tag == 0x00010000u || tag == 0x74727565u /* true */ || tag == 0x4F54544Fu /* OTTO */;
}

// An empty file counts as unreadable.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !out.empty();
}

}  // namespace

Font& Font::Shared() {
    static Font font;
    static bool tried = false;
    if (!tried) {
        // Set before loading, so a failed load is reported once and not tried again on every call.
        tried = true;
        font.Load(Assets::Resolve("fonts/DejaVuSans.ttf").string(),
                  Assets::Resolve("fonts/DejaVuSans-Bold.ttf").string());
    }
    return font;
}

bool Font::Load(const std::string& regularPath, const std::string& boldPath) {
    std::vector<uint8_t> regular, bold;
    if (!ReadFile(regularPath, regular)) {
        Log::Error("UI font: cannot read " + regularPath + "; texts will not show");
        return false;
    }
    if (!LooksLikeFont(regular)) {
        Log::Error("UI font: " + regularPath + " is not a TrueType font; texts will not show");
        return false;
    }
    if (!ReadFile(boldPath, bold) || !LooksLikeFont(bold)) {
        Log::Warning("UI font: cannot use " + boldPath + "; bold texts use the regular face");
        // Both faces are baked in any case, so Find can pick one by the bold flag without checking
        // that it exists.
        bold = regular;
    }
    if (!Bake(regular, bold)) {
        Log::Error("UI font: " + regularPath + " or " + boldPath + " is not a usable TrueType font");
        return false;
    }
    return true;
}

bool Font::Bake(const std::vector<uint8_t>& regular, const std::vector<uint8_t>& bold) {
    width_ = kAtlasSize;
    height_ = kAtlasSize;
    pixels_.assign(static_cast<size_t>(width_) * height_, 0);
    for (int y = height_ - kWhiteRows; y < height_; ++y)
        for (int x = 0; x < width_; ++x) pixels_[static_cast<size_t>(y) * width_ + x] = 255;
    // Points well inside the white strip, away from the glyphs: with 1024 pixels and 4 rows, v is
    // 1022 / 1024.
    whiteUv_ = {2.5f / width_, (height_ - kWhiteRows / 2.f) / height_};

    stbtt_pack_context pack;
    // The packer gets the height without the white rows. It clears the area it is given, so
    // passing the full height would wipe them.
    if (!stbtt_PackBegin(&pack, pixels_.data(), width_, height_ - kWhiteRows, width_, 1, nullptr)) return false;
    stbtt_PackSetOversampling(&pack, 1, 1);
    const std::vector<uint8_t>* faces[2] = {&regular, &bold};
    bool ok = true;
    for (int face = 0; face < 2 && ok; ++face) {
        ranges_[face].clear();
        for (const CodeRange& range : kRanges) {
            std::vector<stbtt_packedchar> chars(range.count);
            stbtt_pack_range r{};
            r.font_size = kBakeSize;
            r.first_unicode_codepoint_in_range = static_cast<int>(range.first);
            r.num_chars = range.count;
            r.chardata_for_range = chars.data();
            if (!stbtt_PackFontRanges(&pack, faces[face]->data(), 0, &r, 1)) {
                // A face without some symbols still packs the rest; only an empty face fails.
                if (range.first == 32) ok = false;
            }
            Range out{range.first, {}};
            // stb_truetype measures y downwards from the baseline, while these glyphs have y
            // upwards, so the offsets are negated and top and bottom swap. A yoff of -20 and a
            // yoff2 of 4 become a bottom of -4 and a top of 20; the v coordinates swap to match.
            for (const stbtt_packedchar& ch : chars)
                out.glyphs.push_back(Glyph{ch.xoff, -ch.yoff2, ch.xoff2, -ch.yoff, static_cast<float>(ch.x0) / width_,
                                           static_cast<float>(ch.y1) / height_, static_cast<float>(ch.x1) / width_,
                                           static_cast<float>(ch.y0) / height_, ch.xadvance});
            ranges_[face].push_back(std::move(out));
        }
    }
    stbtt_PackEnd(&pack);
    if (!ok) return false;

    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, regular.data(), 0)) return false;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
    ascent_ = ascent * scale;
    // The font's descent is negative below the baseline; it is stored as a positive distance.
    descent_ = -descent * scale;
    lineHeight_ = (ascent - descent + gap) * scale;
    // Set only once glyphs and metrics are complete, because Find checks it before it looks at the
    // ranges.
    loaded_ = true;
    return true;
}

// Searches the ranges of the chosen face, then searches again for '?' if the code point is not
// covered. For example, 0x4E2D is in no range, so the result is glyph 63 - 32 = 31 of the first
// range. Callers must handle null, which is returned while no font is loaded.
const Font::Glyph* Font::Find(uint32_t codepoint, bool bold) const {
    if (!loaded_) return nullptr;
    for (int pass = 0; pass < 2; ++pass) {
        for (const Range& r : ranges_[bold ? 1 : 0])
            if (codepoint >= r.first && codepoint < r.first + r.glyphs.size()) return &r.glyphs[codepoint - r.first];
        codepoint = '?';
    }
    return nullptr;
}

// Decodes one UTF-8 sequence and moves i past it. The caller must ensure i < text.size(); i then
// advances by at least one, so a loop over the text ends even on malformed input.
uint32_t Font::NextCodepoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    // Covers a stray continuation byte and a sequence cut off by the end of the text.
    if (extra < 0 || i + extra > text.size()) return '?';
    // Keeps the lead byte's payload bits. For E2 80 A6, extra is 2 and the mask 0x0F, so cp goes
    // from 2 to 0x80 to 0x2026, the ellipsis.
    uint32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so the next call reads it as the start of a new
        // character.
        if ((byte(i) & 0xC0) != 0x80) return '?';
        cp = cp << 6 | (byte(i++) & 0x3F);
    }
    return cp;
}

}  // namespace engine
