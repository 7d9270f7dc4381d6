#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text label in its rectangle. fontSize is in reference pixels. Lines break at '\n' and, when
// wrap is set, at spaces to fit the width. bestFit shrinks the size (down to minFontSize) until
// the text fits the rectangle; clip cuts what falls outside it.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36.f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wrap = false;
    bool bestFit = false;
    float minFontSize = 12.f;
    bool clip = false;
    float lineSpacing = 1.f;

    // Width and height the text needs at fontSize without wrapping (reference pixels).
    glm::vec2 PreferredSize() const;

protected:
    void Populate(UiDrawList& out, const glm::mat3& m, const UiRect& r, const UiPaint& paint) const override;

private:
    struct Line {
        size_t begin, end;  // byte range
        float width;        // at the bake size
    };
    // Breaks the text into lines_ for a width in bake pixels (<= 0: no wrapping).
    void BreakLines(float maxWidth) const;
    float FitSize(const UiRect& r) const;

    mutable std::vector<Line> lines_;
};

}  // namespace engine
