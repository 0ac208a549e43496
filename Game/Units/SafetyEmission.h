#pragma once
// How the sources of safety reach the unit AI's safety field (Game/AI/Safety/SafetyField.h): each
// time the field is rebuilt it sends event 7000194, and every source that hears it (a unit's
// safety emitter, a fear flag) adds itself through EmitSafety. The field installs the way there
// when the first one is made; while there is none, or the scene has no field, nothing is added.
#include "engine/geometry/Vec3.h"

namespace Game {

class KingdomDescriptor;

constexpr int EV_SAFETY_EMIT = 7000194;

// SafetyField::Emit on the current scene's field: the strength added to the cells within the
// radius of the position, in the kingdom's grid only (ownOnly), else in every grid weighted by
// the kingdom's relation to its kingdom.
using SafetySink = void (*)(const KingdomDescriptor& kingdom, const Vec3& position, float radius, float strength,
                            bool ownOnly);
void InstallSafetySink(SafetySink sink);
void EmitSafety(const KingdomDescriptor& kingdom, const Vec3& position, float radius, float strength, bool ownOnly);

}  // namespace Game
