#pragma once
// How far apart two entities (either may be null) are when they fight or meet: the sum of their
// movers' radii plus a distance of their role-playing modules' "Distance" block (0 without a
// module). A melee or an approach distance is averaged with the other side's when that side is a
// unit with a module (against a building only the first counts); the ranged attack distance is
// always the first side's alone.
//
//     if (flatDistance - Game::GetRadiiSum(a, b) > Game::GetMeleeReach(a, b)) ...   // out of reach
namespace xEntity {
class eEntity;
}

namespace Game::AI {

float GetMoversRadiusSum(const xEntity::eEntity* a, const xEntity::eEntity* b);
float GetMeleeApproachDistance(const xEntity::eEntity* a, const xEntity::eEntity* b);
float GetMeleeAttackDistance(const xEntity::eEntity* a, const xEntity::eEntity* b);
float GetRangedApproachDistance(const xEntity::eEntity* a, const xEntity::eEntity* b);
float GetRangedAttackDistance(const xEntity::eEntity* a, const xEntity::eEntity* b);

}  // namespace Game::AI

namespace Game {

// The names the unit actions use: the radius sum, and the melee attack distance (which contains
// the radius sum).
inline float GetRadiiSum(const xEntity::eEntity* a, const xEntity::eEntity* b) { return AI::GetMoversRadiusSum(a, b); }
inline float GetMeleeReach(const xEntity::eEntity* a, const xEntity::eEntity* b) { return AI::GetMeleeAttackDistance(a, b); }

}  // namespace Game
