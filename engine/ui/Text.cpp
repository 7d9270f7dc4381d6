/*
 * Breaks a string into lines, picks a size and emits one textured quad per visible glyph.
 * Measuring is done at the font's bake size and scaled afterwards, so a width in reference pixels
 * is divided by the scale before it goes to BreakLines. BreakLines overwrites lines_, which
 * FitSize, PreferredSize and Populate share as scratch space; whoever reads lines_ must have
 * broken the text for its own width first.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/assets/Reflect.h"
#include "engine/ui/internal/Font.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

ENGINE_ENUM(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
            "LowerLeft", "LowerCenter", "LowerRight");
ENGINE_COMPONENT(Text, engine::Graphic) {
    t.Field("text", &Text::text);
    t.Field("fontSize", &Text::fontSize);
    t.Field("alignment", &Text::alignment);
    t.Field("bold", &Text::bold);
    t.Field("wrap", &Text::wrap);
    t.Field("bestFit", &Text::bestFit);
    t.Field("minFontSize", &Text::minFontSize);
    t.Field("clip", &Text::clip);
    t.Field("lineSpacing", &Text::lineSpacing);
}

namespace {

// A character without a glyph counts as zero wide, matching Populate, which skips it without
// moving the pen.
float Advance(const Font& font, uint32_t cp, bool bold) {
    const Font::Glyph* g = font.Find(cp, bold);
    return g ? g->advance : 0.f;
}

// Height of n lines at the bake size.
float BlockHeight(const Font& font, size_t lines, float spacing) {
    // lines is unsigned, so lines - 1 would wrap round for zero.
    if (lines == 0) return 0.f;
    return (lines - 1) * font.lineHeight() * spacing + font.ascent() + font.descent();
}

}  // namespace

void Text::BreakLines(float maxWidth) const {
    const Font& font = Font::Shared();
    lines_.clear();
    size_t start = 0, i = 0;
    size_t breakAt = std::string::npos;  // the last space of the current line
    float width = 0.f, widthAtBreak = 0.f;
    while (i < text.size()) {
        // NextCodepoint moves i past the character, so its first byte is remembered here.
        const size_t at = i;
        const uint32_t cp = Font::NextCodepoint(text, i);
        if (cp == '\n') {
            // The newline itself belongs to neither line.
            lines_.push_back({start, at, width});
            start = i;
            width = 0.f;
            breakAt = std::string::npos;
            continue;
        }
        const float advance = Advance(font, cp, bold);
        // A space does not force a break, so trailing spaces may hang past the width.
        if (maxWidth > 0.f && width + advance > maxWidth && cp != ' ') {
            if (breakAt != std::string::npos) {
                lines_.push_back({start, breakAt, widthAtBreak});
                // What followed the space moves to the new line. With advances of 10 and maxWidth
                // 45, "ab cde" overflows at d with width 40; the line "ab" is stored with width
                // 20, and 40 - (20 + 10) = 10 remains for c.
                width -= widthAtBreak + Advance(font, ' ', bold);
                start = breakAt + 1;
                breakAt = std::string::npos;
            } else if (at > start) {
                // A word wider than the line is split before this character. Requiring at > start
                // keeps at least one character on a line, however narrow the width.
                lines_.push_back({start, at, width});
                start = at;
                width = 0.f;
            }
        }
        if (cp == ' ') {
            breakAt = at;
            widthAtBreak = width;
        }
        width += advance;
    }
    // The last line is stored even when empty, so empty text gives one line and a final '\n' adds
    // one.
    lines_.push_back({start, text.size(), width});
}

float Text::FitSize(const UiRect& r) const {
    const Font& font = Font::Shared();
    auto fits = [&](float size) {
        const float scale = size / Font::kBakeSize;
        BreakLines(wrap ? r.width() / scale : 0.f);
        if (BlockHeight(font, lines_.size(), lineSpacing) * scale > r.height()) return false;
        for (const Line& line : lines_)
            if (line.width * scale > r.width()) return false;
        return true;
    };
    if (fits(fontSize)) return fontSize;
    // A minFontSize above fontSize is cut to fontSize, so the search does not enlarge the text.
    float lo = std::min(minFontSize, fontSize), hi = fontSize;
    // Seven halvings narrow a range of 12 to 36 down to 24 / 128, about 0.19. lo is the largest
    // size found to fit, or the minimum, which is returned untested if no probe fits.
    for (int step = 0; step < 7; ++step) {
        const float mid = (lo + hi) * 0.5f;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

glm::vec2 Text::PreferredSize() const {
    const Font& font = Font::Shared();
    BreakLines(0.f);
    float widest = 0.f;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    const float scale = fontSize / Font::kBakeSize;
    return glm::vec2(widest, BlockHeight(font, lines_.size(), lineSpacing)) * scale;
}

void Text::Populate(UiDrawList& out, const glm::mat3& m, const UiRect& r, const UiPaint& paint) const {
    const Font& font = Font::Shared();
    if (!font.loaded() || text.empty()) return;
    const float size = bestFit ? FitSize(r) : fontSize;
    const float scale = size / Font::kBakeSize;
    // Broken again because FitSize's last probe may have used another size.
    BreakLines(wrap ? r.width() / scale : 0.f);

    // The enumerators run three to a row: MiddleRight is 5, giving column 2 and row 1.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    const float block = BlockHeight(font, lines_.size(), lineSpacing) * scale;
    const float top = row == 0 ? r.yMax : row == 1 ? r.center().y + block * 0.5f : r.yMin + block;
    float baseline = top - font.ascent() * scale;
    const uint32_t color = UiDrawList::Pack(paint.color);

    for (const Line& line : lines_) {
        const float w = line.width * scale;
        float pen = column == 0 ? r.xMin : column == 1 ? r.center().x - w * 0.5f : r.xMax - w;
        for (size_t i = line.begin; i < line.end;) {
            const uint32_t cp = Font::NextCodepoint(text, i);
            const Font::Glyph* g = font.Find(cp, bold);
            if (!g) continue;
            float x0 = pen + g->x0 * scale, x1 = pen + g->x1 * scale;
            float y0 = baseline + g->y0 * scale, y1 = baseline + g->y1 * scale;
            float u0 = g->u0, u1 = g->u1, v0 = g->v0, v1 = g->v1;
            // The pen moves before the skips below, so a glyph with no area, or one clipped away,
            // still takes its room.
            pen += g->advance * scale;
            if (x1 <= x0 || y1 <= y0) continue;
            if (clip) {
                if (x1 <= r.xMin || x0 >= r.xMax || y1 <= r.yMin || y0 >= r.yMax) continue;
                // Cut the quad to the rectangle, moving the texture coordinates with it.
                const float du = (u1 - u0) / (x1 - x0), dv = (v1 - v0) / (y1 - y0);
                // A quad from x 10 to 20 with u 0.2 to 0.4 has du 0.02; cut at xMin 15, its u0
                // becomes 0.3. u0 must change before x0 is overwritten.
                if (x0 < r.xMin) u0 += (r.xMin - x0) * du, x0 = r.xMin;
                if (x1 > r.xMax) u1 -= (x1 - r.xMax) * du, x1 = r.xMax;
                if (y0 < r.yMin) v0 += (r.yMin - y0) * dv, y0 = r.yMin;
                if (y1 > r.yMax) v1 -= (y1 - r.yMax) * dv, y1 = r.yMax;
            }
            const glm::vec2 corners[4] = {Apply(m, {x0, y0}), Apply(m, {x1, y0}), Apply(m, {x1, y1}),
                                          Apply(m, {x0, y1})};
            const glm::vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            out.AddQuad(corners, uvs, color);
        }
        baseline -= font.lineHeight() * lineSpacing * scale;
    }
}

}  // namespace engine
