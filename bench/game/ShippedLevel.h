#pragma once
#include <cstddef>

namespace engine {
class SceneObject;
class Template;
}  // namespace engine

namespace bench {

// Loads the shipped assets and physics settings once; the benchmarks of real levels start here.
void UseShippedAssets();

// Builds a level the way a level start does: instantiate the template, then initialise it. With
// a character count, zombies join the horde behind the player before the level initialises,
// until the level holds that many characters.
engine::SceneObject* BuildLevel(const engine::Template& level, int characters = 0);

// The shipped level that builds into the most scene objects (their number in objects), or null
// when the level list does not load.
const engine::Template* LargestLevel(size_t& objects);

}  // namespace bench
