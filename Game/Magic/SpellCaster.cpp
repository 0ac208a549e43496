/*
 * Makes wands for the spells of a caster's book and runs a whole cast with a short-lived one. The
 * destructor cuts the link from live wands back to the caster.
 */
#include "Game/Magic/SpellCaster.h"

#include <cmath>

#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/Magic/Spell.h"
#include "Game/Magic/Wand.h"

namespace Game::Magic {

namespace {
constexpr float POINT_AREA = 0.00001f;
}  // namespace

SpellCaster::~SpellCaster() {
    // Orphaned wands are passed over before Caster() is asked, as they have no caster to compare.
    for (Wand* wand : Wand::LiveWands())
        if (!wand->Orphaned() && &wand->Caster() == this) wand->ForgetCaster();
}

Wand* SpellCaster::CreateWand(eTag spell) {
    GameEntitySelectionControl* selection = GameEntitySelectionControl::Current();
    const Spell* record = m_spellBook.GetSpell(spell);
    if (!selection || !record) return nullptr;
    // The sign is ignored: an area of 0.000005 gives a point wand, -2 an area wand.
    if (std::fabs(record->area) < POINT_AREA) return new PointSpellWand(*this, selection, *record);
    return new AreaSpellWand(*this, selection, *record);
}

void SpellCaster::DestroyWand(Wand*& wand) {
    delete wand;
    wand = nullptr;
}

bool SpellCaster::CastAtCursor(eTag spell) {
    Wand* wand = CreateWand(spell);
    if (!wand) return false;
    wand->Aim();
    const bool cast = wand->Cast();
    DestroyWand(wand);
    return cast;
}

}  // namespace Game::Magic
