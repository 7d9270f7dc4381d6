#pragma once
#include <cstddef>

class GradeHandler;

namespace engine {
class Scene;
class SceneObject;
class Template;
}  // namespace engine

namespace bench {

// Loads the shipped assets and physics settings once; the benchmarks of real levels start here.
void UseShippedAssets();

// The game core a level reports to and takes its tuning from, with its grade handler, as the
// start-up scene holds it; without it every look-up of the core searches the scene each frame.
GradeHandler& AddGameCore(engine::Scene& scene);

// Builds a level the way a level start does: instantiate the template, then initialise it. With
// a character count, zombies join the horde behind the player before the level initialises,
// until the level holds that many characters.
engine::SceneObject* BuildLevel(const engine::Template& level, int characters = 0);

// The shipped level that builds into the most scene objects (their number in objects), or null
// when the level list does not load.
const engine::Template* LargestLevel(size_t& objects);

}  // namespace bench
