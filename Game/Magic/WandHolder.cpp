/*
 * Keeps the wand the interface is aiming together with the caster that made it, and forwards
 * questions and orders to that wand. The caster pointer marks the hold: it is set even when the
 * caster made no wand, and releasing clears it.
 */
#include "Game/Magic/WandHolder.h"

#include "Game/Magic/SpellCaster.h"
#include "Game/Magic/Wand.h"

namespace Game::Magic {

bool WandHolder::Take(SpellCaster& caster, eTag spell) {
    if (m_caster) Release(1);
    m_caster = &caster;
    m_wand = caster.CreateWand(spell);
    return m_wand != nullptr;
}

void WandHolder::Release(int flag) {
    if (!m_caster) return;
    m_result = flag;
    // The wand has to be asked first: m_caster still holds the old address after the caster is
    // destroyed, so only an unorphaned wand may go back through it.
    if (m_wand && m_wand->Orphaned()) {
        delete m_wand;  // its caster is gone
        m_wand = nullptr;
    } else {
        m_caster->DestroyWand(m_wand);
    }
    m_caster = nullptr;
}

bool WandHolder::Cast() {
    const bool cast = m_wand && m_wand->Cast();
    // Without a wand this also records 1. Casting does not itself let go of the wand; a later
    // Release overwrites the result.
    m_result = cast ? 0 : 1;
    return cast;
}

bool WandHolder::CanCastNow() const { return m_wand && m_wand->CanCastNow(); }

bool WandHolder::CanCastIn(const SpellCastContext& context) const { return m_wand && m_wand->CanCastIn(context); }

void WandHolder::FilterCandidates(std::vector<EntitySelect::SelectionItem>& candidates) const {
    if (m_wand) m_wand->FilterCandidates(candidates);
}

void WandHolder::SetTarget(const SpellCastContext& context) {
    if (m_wand) m_wand->SetTarget(context);
}

void WandHolder::Unfreeze() {
    if (m_wand) m_wand->Unfreeze();
}

const Spell* WandHolder::GetSpell() const { return m_wand ? &m_wand->GetSpell() : nullptr; }

eTag WandHolder::SpellName() const { return m_wand ? m_wand->SpellName() : eTag::ZERO; }

bool WandHolder::IsInstant() const { return m_wand && m_wand->IsInstant(); }

SpellCastContext* WandHolder::Context() const { return m_wand ? &m_wand->Context() : nullptr; }

}  // namespace Game::Magic
