#pragma once
// Giving a unit an artefact by name, taking one away by name, or taking an item away by class
// name, without a shop (mission scripts and the trading code).
//
//     if (Game::Artefact* ring = Game::GiveArtefactByName("ring_of_haste", hero)) ...
#include <memory>

#include "engine/core/String.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Artefact;

// An artefact of the table's record of that name (an empty name and perk when the table lacks
// it), priced 10 gold.
std::unique_ptr<Artefact> CreateArtefactByName(const string& name);
// Adds such an artefact to the entity's inventory (applied) and activates it; null when the entity
// is missing or has no inventory, or the artefact did not fit.
Artefact* GiveArtefactByName(const string& name, xEntity::eEntity* entity);
// Takes the first artefact of that name out of the entity's equipment (the list's last item takes
// its place) and destroys it; a living owner loses the artefact's perk with it unless another
// artefact it carries gives the same perk (a perk is held once). False when the entity is
// missing, has no inventory or no artefact of that name.
bool RemoveArtefactByName(const string& name, xEntity::eEntity* entity);
// Destroys the first equipment item of that class name (the list's last item takes its place);
// false when the entity is missing, has no inventory or no such item.
bool RemoveItemByClassName(const string& className, xEntity::eEntity* entity);

}  // namespace Game
