#pragma once
// A spell of the global spell library, so far as the magic missile uses it: it is found by name
// and applied to a cast. The library holds no spells yet, so none is found and applying one does
// nothing.
#include <string>

namespace Game::Magic {

struct SpellCastContext;

class Spell {
public:
    virtual ~Spell() = default;
    // True when the spell took effect.
    virtual bool Apply(SpellCastContext& context) const;
};

// The spell of that name in the global spell library, or null.
const Spell* FindSpell(const std::string& name);

}  // namespace Game::Magic
