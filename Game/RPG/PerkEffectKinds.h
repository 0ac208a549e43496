#pragma once
// The kinds of perk effects. A perk effect names its kind in the perks file ("type"); the table of
// the 22 kinds that immunities can name ("imunity2perks" with "typeName") is filled, in this
// order, every time the perks data base loads, and the effect keeps a code of its kind so that
// applying it is a switch. "fx" and "dummy" are kinds too but not in the table; a name that is
// none of these keeps its tag and does nothing. The misspelt names ("imunity2...") are the data's.
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Tag.h"

namespace Game {

enum class PerkEffectCode {
    Dummy,
    // In the order of the table.
    MeleeResistance,
    MeleeSkill,
    MissileResistance,
    MissileSkill,
    MagicResistance,
    MagicSkill,
    HealthChange,
    ManaChange,
    Imunity2Perks,
    Imunity2Specials,
    Imunity2Knockback,
    Resurrect,
    Speed,
    Roots,
    Kicked,
    Taunted,
    Knockback,
    Petrify,
    Stun,
    Visor,
    TagName,
    Imunity2Tags,
    // Outside the table.
    Fx,
    Unknown,
};

class PerkEffectKinds {
public:
    static constexpr int CAPACITY = 22;
    using Table = StackArray<eTag, CAPACITY>;

    // The table as the last load filled it (empty before the first).
    static const Table& Get();
    // Empties the table and fills it again: a second load of the data base finds it full.
    static void Fill();

    // The code of a kind's tag; Unknown for a name outside the kinds.
    static PerkEffectCode CodeOf(const eTag& kind);
    // The tag of a code ("dummy", "fx", the table's names).
    static eTag TagOf(PerkEffectCode code);
};

// The table's entry whose name equals the text, or null for an empty text or a name outside it.
const eTag* FindPerkEffectKind(const std::string& text);

}  // namespace Game
