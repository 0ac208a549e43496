#pragma once
// The spell table: every spell of the game, at most 50, read once at start-up from
// "/gameData/magic/spells.xml" (its "spells" element: one child per spell, whatever its name, in
// file order; Spell.h gives a spell's form) and never changed afterwards. The same file's "ranges"
// are the price ranges (CostCache.h). The table is one for the process.
//
// A file that cannot be opened or parsed stops the start-up: std::runtime_error "can not load
// \"/gameData/magic/spells.xml\"" (the reason is written on the console). A 51st spell is shipped
// data the game cannot hold: the fatal error "<file>: StackArray<50>: overflow 51".
#include <string>

#include "Game/Magic/Spell.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/dda/ValueInfo.h"

namespace Game::Magic {

inline constexpr int MAX_SPELLS = 50;
inline constexpr const char* SPELLS_FILE = "/gameData/magic/spells.xml";

using SpellTable = StackArray<Spell, MAX_SPELLS>;

// The table, made empty on first use.
SpellTable& GetSpells();
// Empties the table (tests).
void ResetSpells();

// The start-up step of the spells: the spells, then the price ranges, from the spells file, in
// place of what an earlier start-up of the process loaded.
void LoadMagicData();
// Appends every spell of the file's "spells" element.
void LoadSpells();
// Appends the spells of a loaded document's root; `file` names it in reports.
void LoadSpellsFrom(const TXML::Node& root, const std::string& file);

// The record of that name, or null (the first in table order).
const Spell* FindSpell(eTag name);
// Whether some spell needs the invention of that name.
bool IsSpellInvention(const string& invention);

// The editor's choice lists of spell names, in table order: all, point spells (area 0), area
// spells, special spells.
void ListSpellNames(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void ListPointSpells(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void ListAreaSpells(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);
void ListSpecialSpells(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

}  // namespace Game::Magic
