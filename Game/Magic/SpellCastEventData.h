#pragma once
// The payload of event 7200041, sent when a kingdom's spell cast has been carried out: the casting
// kingdom, the spell's name and whether the spell is global.
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/EventData.h"
#include "engine/core/String.h"

namespace Game {

class SpellCastEventData : public eEventData {
public:
    static constexpr int EV_SPELL_CAST = 7200041;

    SpellCastEventData(const KingdomDescriptor& caster, string name, bool isGlobal) : kingdom(caster), spell(std::move(name)), global(isGlobal) {}
    const char* ClassName() const override { return "class Game::SpellCastEventData"; }

    KingdomDescriptor kingdom;
    string spell;
    bool global;
};

}  // namespace Game
