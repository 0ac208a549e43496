#pragma once
// Money that can be stolen: a unit's two cash cards (its tax card and its personal card), a
// building's two cash accounts (a castle's machine answers with the kingdom's treasury for both,
// so a theft from a castle takes the whole treasury through the first account).
//
//     if (Game::EntityHasMoney(house) && Game::TryTheft(thief, house)) ...
namespace xEntity {
class eEntity;
}

namespace Game {

// True when the unit's cards or the building's accounts hold money; false for anything else.
bool EntityHasMoney(const xEntity::eEntity* entity);
// Empties the victim's cards or accounts into the thief's cards and shows it ("theft" voice for
// the current player's thief, "theft" effect on its head). True when anything was taken.
bool TryTheft(xEntity::eEntity* thief, xEntity::eEntity* victim);

}  // namespace Game
