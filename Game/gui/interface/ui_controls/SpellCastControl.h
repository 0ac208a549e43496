#pragma once
// The spell cast control (interaction control 1): while the player aims a spell chosen on the
// magic panel (7000155), the spell's wand follows the cursor; a left click on a valid target casts
// (the control stays for the next cast), a right click ends it. A global spell casts at once. A
// cast checks the kingdom's gold for the price at the aimed place (the distance multiplier) and
// the spell's cool-down ("you have not enough money to cast this spell", "your global culldown is
// active to cast this spell"), starts the cool-down and sends SpellCastUserAction, which every
// peer executes.
//
// The caster sees the spell's cast effect at once; it is this peer's own entity and goes after
// 10 s of quant time, or when the scene closes.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Game/Magic/SpellCastContext.h"
#include "Game/gui/interface/ui_controls/Control.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}
namespace Game::Magic {
class Spell;
class WandHolder;
}  // namespace Game::Magic

namespace Game::Ui {

class SpellCastControl : public Control, public eEventable {
public:
    static constexpr const char* kLockName = "SpellCastControl";
    static constexpr int LOCK_KIND = 3;
    static constexpr int EV_MULTIPLAYER_STEP = 13064;
    static constexpr int EV_SCENE_CLOSED = 13058;
    static constexpr int EV_DONE = 7100082;
    static constexpr unsigned CAST_EFFECT_LIFE_MS = 10000;

    SpellCastControl();
    ~SpellCastControl() override;
    SpellCastControl(const SpellCastControl&) = delete;
    SpellCastControl& operator=(const SpellCastControl&) = delete;

    // The main game window's control, or null without a window.
    static SpellCastControl* Find();

    // The spell chosen (the window sets it before Activate).
    void SetSpellName(const std::string& name) { m_spellName = name; }
    const std::string& GetSpellName() const { return m_spellName; }

    // Begins the wand of the chosen spell of the player's book when the kingdom can cast it; a
    // global spell casts at once, else the control takes the mouse (7200030 "SpellCastControl", 3).
    void Activate() override;
    // The hovered target cleared, the wand released, the spell forgotten, the panel's list
    // deselected, 7200031.
    void Deactivate(bool applyPause) override;
    // Left: casts at the wand's target when the kingdom can; right: ends the control.
    void HandleInput(int code, int x, int y) override;
    // Keeps the candidates the spell can target.
    void FilterTargets(std::vector<EntitySelect::SelectionItem>& candidates) override;

    // The price (times the distance multiplier, given back in `factor`) can be paid and the spell
    // is not cooling down; the console says why not.
    bool CanCast(const Magic::Spell* spell, float& factor) const;
    // A card or list row under the mouse names a target outside the scene.
    void HoverTarget(xEntity::eEntity* entity);
    void ClearHoverTarget();
    bool IsHoveredTarget(const xEntity::eEntity* entity) const;
    // Casts at the entity (the focus key, the entity list) when the wand accepts it, after the
    // gold and cool-down checks.
    bool CastAtEntity(xEntity::eEntity* entity);
    bool CastAtEntityChecked(xEntity::eEntity* entity);
    bool CastAtPoint(const Vec3& point);

    // The spell's cast effect for the context (none when the context asks for none or the spell
    // has none): this peer's own entity, gone after 10 s of quant time.
    static void SpawnCastEffect(const Magic::Spell& spell, const Magic::SpellCastContext& context);
    static std::size_t CastEffectCount();
    // In a multiplayer game the issuing peer marks each cast it issued until the cast runs or is
    // refused (CastSettled, told by the cast's execution on every peer; only the issuer holds a
    // mark): while the mark stands the spell counts as cooling down on this peer alone.
    static bool IsCastPending(eTag kingdom, eTag spell);
    static void CastSettled(eTag kingdom, eTag spell);
    static void ClearCastEffects();

    Magic::WandHolder& Wand() { return *m_wand; }
    int ReleaseFlag() const { return m_releaseCancelled; }

    void HandleEvent(const eEvent& event) override;

private:
    // The left-button path: a cast when the kingdom can and the wand has a target.
    bool TryCast();
    void IssueCast();
    const Magic::Spell* ChosenSpell() const;

    int m_releaseCancelled = 1;
    std::string m_spellName;
    std::unique_ptr<Magic::WandHolder> m_wand;
    eSoftLink<xEntity::eEntity> m_hovered;
    Magic::SpellCastContext m_workContext;
};

}  // namespace Game::Ui
