#pragma once
// What one perk alone does to the statistics, for the interface's description of a perk.
class eTag;

namespace Game {

class EffectorParams;

// Both blocks of `stats` are reset and the named perk's effects applied to them without a unit
// (its counters are the call's own); no unit changes.
void PreviewPerkStats(EffectorParams& stats, const eTag& perk);

}  // namespace Game
