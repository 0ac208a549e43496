#pragma once
// Small queries over the game world that the interface asks everywhere: the player's castle,
// whether saved games exist, an entity named by its id in text. Each answers a plain fallback
// (null, false) instead of failing.
#include <string>

namespace xEntity {
class eEntity;
}

namespace Game::Ui {

// The first castle (raw id "castle") of the building observer's list that belongs to the current
// player's kingdom; with no current player, the first castle of a kingdom a human plays. Null,
// with the console line "FindCastle: can not find any castle!", when there is none.
xEntity::eEntity* FindCastle();
// The same castle, or null without a word: for callers to whom a mission without a castle is
// ordinary play (a small mission of a few heroes), such as the camera looking for a place to start.
xEntity::eEntity* FindCastleQuietly();
// Whether the active profile holds a save of that kind (campaign or single mission); false
// without a profile manager.
bool HasSavedGames(bool campaign);
// The entity whose 16-bit id the decimal text gives ("-1" is 65535); null for a text that is not
// an optional sign and digits, or for an id no entity has.
xEntity::eEntity* FindEntityByIdText(const std::string& text);

}  // namespace Game::Ui
