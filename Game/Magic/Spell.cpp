#include "Game/Magic/Spell.h"

#include "Game/Magic/SpellCastContext.h"

namespace Game::Magic {

bool Spell::Apply(SpellCastContext&) const { return false; }

const Spell* FindSpell(const std::string&) { return nullptr; }

}  // namespace Game::Magic
