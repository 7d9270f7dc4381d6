#pragma once
#include <glm/vec3.hpp>

class Zombie;

// Where a zombie's visible body stands inside the horde's crowd: a small offset in depth and a
// little along x, from the zombie's place in the order the horde's zombies were made. The
// horde gathers at one x (behind the player, at its enemy); drawn at one point, forty zombies
// read as one body. Consecutive places fall far apart (golden-ratio steps), and a place never
// changes, so a body does not hop when the horde is renumbered. Only the drawing moves: the
// body, its shadow and its health bar; the zombie's position, collider and triggers stay put.
// A zombie risen from an enemy appears where the enemy's body lay and slides to its place.
namespace ZombieCrowdSpread {
inline constexpr float kHalfDepth = 0.4f;    // the body stays inside the walking lane, clear of props
inline constexpr float kHalfWidth = 0.75f;   // well inside an attack's reach (2 units)
inline constexpr float kEaseInTime = 0.35f;  // seconds from a risen zombie's release to its place

glm::vec3 Offset(int place);
// Gives a zombie its place and moves its drawing by the offset; a zombie keeps its first place.
void Apply(Zombie& zombie, int place);
// Gives a zombie its place but leaves its drawing where the zombie stands, for EaseIn.
void Reserve(Zombie& zombie, int place);
// Slides the drawing from where it is to the zombie's place over kEaseInTime of scaled time.
void EaseIn(Zombie& zombie);
}  // namespace ZombieCrowdSpread
