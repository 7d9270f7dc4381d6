#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A resource counter (the money bar): an icon and a plain decimal amount.
class UIResourceBar : public engine::Component {
public:
    engine::Ref<engine::Image> _iconImage;  // authored; not read
    engine::Ref<engine::Text> _amountText;

    void UpdateAmount(int amount);
    void UpdateText(const std::string& text);
};
