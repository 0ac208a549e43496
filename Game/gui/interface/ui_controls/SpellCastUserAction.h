#pragma once
// The player's spell cast, executed on every peer in command order: the spell applied in the
// context, the price times the distance multiplier taken from the casting kingdom's gold, the
// spell's cool-down started, then 7200031 ("SpellCastControl") and 7200041 (kingdom, spell,
// global). Every peer refuses alike, and changes nothing: an unknown spell, a kingdom that does
// not hold it in its player's book, a multiplier other than 1 or one of the price ranges', a
// sender that does not play the kingdom, and a cast the kingdom can no longer pay (7200031 only).
// A point that is no finite point inside the world or a multiplier that is no finite number
// (Refusal) is refused where the cast is issued too, before its effect shows, and in a saved
// game's queue.
//
// Wire form: the spell's name, {context {point x y z} {value v} {targets ...} {kingdom ...}},
// the multiplier.
//
//     Game::Ui::SpellCastUserAction cast(eTag("fireball"), context, 1.5f);   // shows the effect here
//     Game::ApplyUserAction(cast);
#include "Game/Magic/SpellCastContext.h"
#include "engine/core/Tag.h"
#include "engine/net/UserAction.h"

namespace Game::Ui {

class SpellCastUserAction : public UserAction {
public:
    static constexpr const char* NAME = "SpellCastUserAction";
    static constexpr int EV_SPELL_CAST = 7200041;

    SpellCastUserAction() = default;
    // The caster's own command: its cast effect shows here at once.
    SpellCastUserAction(eTag spell, const Magic::SpellCastContext& context, float costFactor);

    string ClassName() const override { return NAME; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;
    string Refusal() const override;

    eTag Spell() const { return m_spell; }
    const Magic::SpellCastContext& Context() const { return m_context; }
    float CostFactor() const { return m_costFactor; }

private:
    eTag m_spell;
    Magic::SpellCastContext m_context;
    float m_costFactor = 1.0f;
};

// Registers the action in the user-action factory (once).
void RegisterSpellCastUserAction();

}  // namespace Game::Ui
