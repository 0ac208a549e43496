/*
 * Passes safety from its sources to one installed function pointer; a later install replaces the
 * earlier one, and null switches emission off.
 */
#include "Game/Units/SafetyEmission.h"

namespace Game {

namespace {

SafetySink& InstalledSafetySink() {
    static SafetySink sink = nullptr;
    return sink;
}

}  // namespace

void InstallSafetySink(SafetySink sink) { InstalledSafetySink() = sink; }

void EmitSafety(const KingdomDescriptor& kingdom, const Vec3& position, float radius, float strength, bool ownOnly) {
    if (SafetySink sink = InstalledSafetySink()) sink(kingdom, position, radius, strength, ownOnly);
}

}  // namespace Game
