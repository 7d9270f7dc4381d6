#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
class SceneObject;
class Template;
class Text;
}  // namespace engine

// The level map of the start screen: one node per level template of the level list, laid out as
// a winding path that climbs from the bottom row, the levels done ticked, the current one marked.
// Everything comes from the stored level number; past the last template the map shows the
// round the player is in (levels 25..48 of 24 templates, and so on). Built when first shown,
// refreshed each time it is shown again.
class UILevelMap : public engine::Component {
public:
    engine::AssetRef<engine::Template> nodeTemplate;  // Disc, Number, Tick, Marker, Link below its root
    engine::Ref<engine::Text> caption;                // "Level N: <name>"
    engine::Ref<engine::RectTransform> panel;         // the backing, sized to the path
    glm::vec2 panelPadding{120.f, 120.f};
    int columns = 4;
    glm::vec2 spacing{220.f, 170.f};  // at most; shrunk to fit the map's own size
    float linkThickness = 16.f;
    engine::Color doneColor;
    engine::Color currentColor;
    engine::Color aheadColor;

    // What a node shows, for the level number `level` of `count` templates.
    enum class NodeState { Done, Current, Ahead };
    struct Node {
        int number;
        NodeState state;
        glm::vec2 position;  // centre, relative to the map's centre
    };
    // The nodes of the round that holds `level`, with their places on the path.
    std::vector<Node> Layout(int level, int count) const;
    // The node objects, in path order (those beyond the list's length are inactive).
    const std::vector<engine::Ref<engine::SceneObject>>& nodes() const { return nodes_; }

protected:
    void OnEnable() override;

private:
    void Build(int count);
    void Show(const std::vector<Node>& layout);

    std::vector<engine::Ref<engine::SceneObject>> nodes_;
};
