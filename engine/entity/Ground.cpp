/*
 * Keeps one replaceable height function for all callers and answers 0 without one.
 */
#include "engine/entity/Ground.h"

namespace xEntity {

namespace {
eGroundHeight g_ground = nullptr;
}  // namespace

void SetGroundHeight(eGroundHeight function) { g_ground = function; }

float GroundHeight(float x, float y) { return g_ground ? g_ground(x, y) : 0.0f; }

}  // namespace xEntity
