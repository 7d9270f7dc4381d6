/*
 * Draws the levels as a winding path of nodes each time the map is enabled. OnEnable reads the
 * number of levels and the player's level, Build creates the nodes still missing, Layout works out
 * each node's number, state and position without changing the scene, and Show writes the result to
 * the nodes. Nodes stay in nodes_ and are reused at later openings, so Build has to run before
 * Show.
 */
#include "ui/UILevelMap.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "core/GameCore.h"
#include "core/GameData.h"
#include "core/LevelsDataSO.h"
#include "engine/assets/Reflect.h"
#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UILevelBanner.h"
#include "util/SaturatingMath.h"

namespace {

// Gives null both when the child is missing and when it lacks the component, so callers need one
// check.
template <class T>
T* On(engine::SceneObject& node, std::string_view child) {
    engine::SceneObject* o = node.FindChild(child);
    return o ? o->GetComponent<T>() : nullptr;
}

void SetActive(engine::SceneObject& node, std::string_view child, bool active) {
    if (engine::SceneObject* o = node.FindChild(child)) o->SetActive(active);
}

}  // namespace

std::vector<UILevelMap::Node> UILevelMap::Layout(int level, int count) const {
    std::vector<Node> out;
    // Also keeps the division by count below from dividing by zero.
    if (count <= 0) return out;
    level = std::max(level, 1);
    const int cols = std::max(columns, 1);
    // Rounds up, so a partly filled row counts: 7 levels in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + cols - 1) / cols;
    glm::vec2 step = spacing;
    if (const engine::RectTransform* rect = object().GetComponent<engine::RectTransform>()) {
        // The authored size of the map bounds the path; the node size stays as authored.
        step.x = std::min(step.x, rect->sizeDelta.x / float(cols));
        step.y = std::min(step.y, rect->sizeDelta.y / float(rows));
    }
    // Integer division finds the round, since level numbers run on past the end of the list: with
    // 10 levels, level 23 gives 22 / 10 * 10 + 1 = 21, and the map shows 21 to 30.
    const int first = (level - 1) / count * count + 1;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const int row = i / cols;
        const int along = i % cols;
        // With 4 columns, i = 4 to 7 land in columns 3, 2, 1, 0, so node 4 shares its column with
        // node 3.
        const int col = row % 2 == 0 ? along : cols - 1 - along;  // the path turns at each row's end
        const int number = SaturatingMath::Add(first, i);         // a record at the int limit shows its last round
        const NodeState state = number < level    ? NodeState::Done
                                : number == level ? NodeState::Current
                                                  : NodeState::Ahead;
        // Centres the grid on the origin: with 3 columns, x is -1, 0 and 1 steps.
        out.push_back(
            {number,
             state,
             {(float(col) - float(cols - 1) * 0.5f) * step.x, (float(row) - float(rows - 1) * 0.5f) * step.y}});
    }
    return out;
}

void UILevelMap::Build(int count) {
    const engine::Template* node = nodeTemplate.get();
    if (!node) return;
    // Starts after the nodes already made, so reopening the map adds only what is missing.
    for (int i = int(nodes_.size()); i < count; ++i)
        if (engine::SceneObject* built = engine::Instantiate(*node, &object())) {
            built->SetName("Level" + std::to_string(i + 1));
            nodes_.emplace_back(built);
        }
}

void UILevelMap::Show(const std::vector<Node>& layout) {
    if (engine::RectTransform* back = panel.get(); back && !layout.empty()) {
        glm::vec2 extent(0.f);
        for (const Node& n : layout) extent = glm::max(extent, glm::abs(n.position));
        // The grid is centred, so twice the largest offset spans the node centres; panelPadding
        // has to cover the nodes' own size as well as the margin.
        back->sizeDelta = extent * 2.f + panelPadding;
    }
    for (size_t i = 0; i < nodes_.size(); ++i) {
        engine::SceneObject* node = nodes_[i].get();
        if (!node) continue;
        node->SetActive(i < layout.size());  // a list that got shorter keeps its spare nodes out of sight
        if (i >= layout.size()) continue;
        const Node& n = layout[i];
        if (auto* rect = node->GetComponent<engine::RectTransform>()) rect->anchoredPosition = n.position;
        const engine::Color color = n.state == NodeState::Done      ? doneColor
                                    : n.state == NodeState::Current ? currentColor
                                                                    : aheadColor;
        if (auto* disc = On<engine::Image>(*node, "Disc")) disc->color = color;
        if (auto* number = On<engine::Text>(*node, "Number")) number->text = std::to_string(n.number);
        // A done node shows its tick in place of the number.
        SetActive(*node, "Number", n.state != NodeState::Done);
        SetActive(*node, "Tick", n.state == NodeState::Done);
        SetActive(*node, "Marker", n.state == NodeState::Current);
        // The link to the next node: along the row, or up at a turn.
        const bool last = i + 1 >= layout.size();
        SetActive(*node, "Link", !last);
        if (last) continue;
        if (auto* link = On<engine::RectTransform>(*node, "Link")) {
            // Consecutive nodes differ on one axis only, and the other axis falls back to
            // linkThickness: an offset of (100, 0) with thickness 8 gives a 100 by 8 bar centred
            // at (50, 0).
            const glm::vec2 d = layout[i + 1].position - n.position;
            link->anchoredPosition = d * 0.5f;
            link->sizeDelta = {std::max(std::abs(d.x), linkThickness), std::max(std::abs(d.y), linkThickness)};
        }
        // The link takes its colour from the node it leaves, so the one out of the current node
        // still has aheadColor.
        if (auto* line = On<engine::Image>(*node, "Link"))
            line->color = n.state == NodeState::Done ? doneColor : aheadColor;
    }
}

void UILevelMap::OnEnable() {
    const GameCore* core = GameCore::Instance();
    const LevelsDataSO* levels = core ? core->levelsData.get() : nullptr;
    // Without level data the count is 0: Layout returns an empty list and Show hides the existing
    // nodes.
    const int count = levels ? int(levels->Levels.size()) : 0;
    const GameData* data = GameData::Instance();
    const int level = std::max(data ? data->Level() : 1, 1);
    Build(count);
    Show(Layout(level, count));
    if (engine::Text* t = caption.get()) {
        const engine::SceneObject* root = core ? core->levelRoot() : nullptr;
        const std::string name = root ? UILevelBanner::AuthoredName(root->name()) : "";
        t->text = "Level " + std::to_string(UILevelBanner::LevelNumber()) + (name.empty() ? "" : ": " + name);
    }
}

ENGINE_COMPONENT(UILevelMap, engine::Component) {
    t.Field("nodeTemplate", &UILevelMap::nodeTemplate);
    t.Field("caption", &UILevelMap::caption);
    t.Field("panel", &UILevelMap::panel);
    t.Field("panelPadding", &UILevelMap::panelPadding);
    t.Field("columns", &UILevelMap::columns);
    t.Field("spacing", &UILevelMap::spacing);
    t.Field("linkThickness", &UILevelMap::linkThickness);
    t.Field("doneColor", &UILevelMap::doneColor);
    t.Field("currentColor", &UILevelMap::currentColor);
    t.Field("aheadColor", &UILevelMap::aheadColor);
}
