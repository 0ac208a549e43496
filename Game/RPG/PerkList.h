#pragma once
// A unit's perk instances in the order they were added, and their saved form (the content of the
// role-playing module's "perks" block): one block per instance, named by its perk and holding only
// what differs from a fresh instance of that perk:
//
//     {perkinstance "regeneration" {remove 7.0}}              // 7 s of life left
//     {perkinstance "blessing" {mask 2147483648} {reactivate 1.5}}
#include <memory>
#include <vector>

class eTag;

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game {

class PerkInstance;
class PerkInstanceCallback;

using PerkList = std::vector<std::unique_ptr<PerkInstance>>;

// Lengths differ, a name differs at some position, or some instance is not in its fresh state.
bool ListDiffers(const PerkList& list, const PerkList& prototype);
void SaveList(xIo::xSdl::eWriter& writer, const PerkList& list);
// For each saved instance: the listed instance of that perk, else a new one appended (made with
// the callback); its state is overwritten by the saved keys and set. Other keys are passed over.
void LoadList(xIo::xSdl::eReader& reader, PerkList& list, PerkInstanceCallback* callback);
// New instances of the prototype's perks, in order, each given the prototype's default or current
// state.
void CloneList(const PerkList& prototype, PerkInstanceCallback* callback, PerkList& list, bool useDefaultStates);

// A new instance of the named perk through the scene's perks storage (the dummy perk when the data
// base has none of that name).
std::unique_ptr<PerkInstance> MakePerkInstance(const eTag& name, PerkInstanceCallback* callback);

}  // namespace Game
