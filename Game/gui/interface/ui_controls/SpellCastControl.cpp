#include "Game/gui/interface/ui_controls/SpellCastControl.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Magic/CostCache.h"
#include "Game/Magic/CulldownManager.h"
#include "Game/Magic/Spell.h"
#include "Game/Magic/Spells.h"
#include "Game/Magic/WandHolder.h"
#include "Game/PlayerManagement/Player.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/gui/interface/ui_controls/SpellCastUserAction.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "Game/gui/interface/windows/frames/MagicPanel.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/core/PeerLocal.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Multiplayer.h"
#include "engine/ui/CameraControl.h"
#include "engine/ui/Desktop.h"
#include "engine/ui/Input.h"

namespace Game::Ui {

namespace {

constexpr float SPELL_CAST_EPSILON = 1.1920929e-7f;

// A cast this peer issued in a multiplayer game and that has not run yet: (kingdom, spell).
struct PendingCast {
    eTag kingdom;
    eTag spell;
    bool operator==(const PendingCast&) const = default;
};

// This peer's own marks: local, never saved, never read by a cast's execution.
std::vector<PendingCast>& PendingCasts() {
    static xCore::ePeerLocal<std::vector<PendingCast>> pending;
    return pending.Get();
}

// The issuing peer starts the spell's cool-down at once, so it cannot cast the spell again before
// the cast runs. In a multiplayer game the cool-downs are world state that every peer keeps alike
// and the cast runs steps later: the cast itself starts the cool-down, on every peer in the same
// step, and until then the issuing peer holds a mark of its own that keeps it from issuing the
// spell again.
void StartIssuedCulldown(const Kingdom* kingdom, eTag spell) {
    if (Multiplayer::Initialized()) {
        if (kingdom) PendingCasts().push_back({kingdom->GetName(), spell});
        return;
    }
    if (Magic::CulldownManager* culldowns = Magic::CulldownManager::Get()) culldowns->Start(spell);
}

// Issues the cast with its cool-down started here; a cast refused where it is issued (its point or
// multiplier out of bounds, said by ApplyUserAction) starts none, since it never settles.
void IssueCounted(SpellCastUserAction& action, const Kingdom* kingdom) {
    if (action.Refusal().empty()) StartIssuedCulldown(kingdom, action.Spell());
    ApplyUserAction(action);
}

struct CastEffect {
    eSoftLink<xEntity::eEntity> entity;
    uint32_t expiry = 0;
};

// The cast effects shown on this peer, oldest first (each peer's own effects live in its own scene).
std::deque<CastEffect>& CastEffects() {
    static xCore::ePeerLocal<std::deque<CastEffect>> effects;
    return effects.Get();
}

Player* CastingPlayer() {
    const PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentPlayer() : nullptr;
}

const Kingdom* CastingKingdom() {
    const PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentKingdom() : nullptr;
}

// The price multiplier at the point: the distance range it falls in.
float CostFactorAt(const Vec3& point) { return Magic::CostCache::Instance().GetMultiplier(point); }

}  // namespace

SpellCastControl::SpellCastControl() : Control(true), m_wand(std::make_unique<Magic::WandHolder>()) {
    SetHandler(EV_MULTIPLAYER_STEP, true);
    SetHandler(EV_SCENE_CLOSED, true);
    SetHandler(EV_DONE, true);
}

SpellCastControl::~SpellCastControl() {
    SetHandler(EV_MULTIPLAYER_STEP, false);
    SetHandler(EV_SCENE_CLOSED, false);
    SetHandler(EV_DONE, false);
}

SpellCastControl* SpellCastControl::Find() {
    MainGameWindow* window = MainGameWindow::Current();
    return window ? window->GetInteractionControls().GetSpellCastControl() : nullptr;
}

const Magic::Spell* SpellCastControl::ChosenSpell() const {
    const Player* player = CastingPlayer();
    return player && !m_spellName.empty() ? player->GetSpellBook().GetSpell(eTag(m_spellName)) : nullptr;
}

void SpellCastControl::Activate() {
    if (m_active) eEvent(MouseLocks::EV_UNLOCK, new UnlockEventData(kLockName)).Send();
    Player* player = CastingPlayer();
    if (!player) {
        Control::Activate();
        return;
    }
    const Magic::Spell* spell = ChosenSpell();
    if (!spell) return;
    float factor = 1.0f;
    if (!CanCast(spell, factor)) {
        m_releaseCancelled = 1;
        return;
    }
    m_wand->Release(1);
    m_wand->Take(*player, eTag(m_spellName));
    if (spell->instant) {
        // A global spell needs no target: it is cast at once.
        IssueCast();
        Deactivate(true);
        return;
    }
    eEvent(MouseLocks::EV_LOCK, new LockEventData({kLockName, LOCK_KIND})).Send();
    Control::Activate();
}

void SpellCastControl::Deactivate(bool applyPause) {
    ClearHoverTarget();
    Control::Deactivate(applyPause);
    m_wand->Release(m_releaseCancelled);
    m_releaseCancelled = 1;
    m_spellName.clear();
    if (MagicPanel* panel = MagicPanel::Find()) panel->DeselectAll();
    eEvent(MouseLocks::EV_UNLOCK, new UnlockEventData(kLockName)).Send();
}

bool SpellCastControl::CanCast(const Magic::Spell* spell, float& factor) const {
    factor = 1.0f;
    if (const Magic::SpellCastContext* context = m_wand->Context(); context && spell && !spell->instant)
        factor = CostFactorAt(context->point);
    const Kingdom* kingdom = CastingKingdom();
    if (!CastingPlayer() || !spell || !kingdom) return false;
    if (kingdom->Get(TreasureKeeper::MONEY) < static_cast<float>(spell->costMoney) * factor) {
        xConsole::eWriter(1) << "you have not enough money to cast this spell" << xConsole::endl;
        return false;
    }
    Magic::CulldownManager* culldowns = Magic::CulldownManager::Get();
    if (IsCastPending(kingdom->GetName(), spell->name) ||
        (culldowns && culldowns->GetCulldownFraction(spell->name) * spell->culldownTime > SPELL_CAST_EPSILON)) {
        xConsole::eWriter(1) << "your global culldown is active to cast this spell" << xConsole::endl;
        return false;
    }
    return true;
}

void SpellCastControl::HandleInput(int code, int, int) {
    if (IsLeftButton(code)) {
        TryCast();
    } else if (IsRightButton(code)) {
        m_releaseCancelled = 1;
        Deactivate(true);
    }
}

bool SpellCastControl::TryCast() {
    const Magic::Spell* spell = ChosenSpell();
    float factor = 1.0f;
    if (!spell || !CanCast(spell, factor) || !m_wand->CanCastNow()) return false;
    IssueCast();
    return true;
}

void SpellCastControl::IssueCast() {
    const Magic::SpellCastContext* context = m_wand->Context();
    if (!context) return;
    const eTag spell = m_wand->SpellName();
    const bool global = m_wand->IsInstant();
    SpellCastUserAction action(spell, *context, global ? 1.0f : CostFactorAt(context->point));
    IssueCounted(action, CastingKingdom());
    m_releaseCancelled = 0;
}

void SpellCastControl::FilterTargets(std::vector<EntitySelect::SelectionItem>& candidates) {
    if (m_spellName.empty() || candidates.empty() || !m_wand->Held()) return;
    m_wand->FilterCandidates(candidates);
}

void SpellCastControl::HoverTarget(xEntity::eEntity* entity) {
    if (!entity || !m_wand->Held() || !m_active) return;
    ClearHoverTarget();
    m_hovered = entity;
    m_workContext = *m_wand->Context();
    m_workContext.point = entity->Position();
    m_workContext.targets.assign(1, entity);
    m_wand->SetTarget(m_workContext);
}

void SpellCastControl::ClearHoverTarget() {
    m_hovered = nullptr;
    m_wand->Unfreeze();
}

bool SpellCastControl::IsHoveredTarget(const xEntity::eEntity* entity) const {
    return entity ? m_hovered.Get() == entity : m_hovered.Get() != nullptr;
}

bool SpellCastControl::CastAtEntity(xEntity::eEntity* entity) {
    if (!entity || !m_active || !m_wand->Held()) return false;
    // A cast at a listed entity is a cast like any other: it is paid for and cools down.
    const Magic::Spell* spell = ChosenSpell();
    float factor = 1.0f;
    if (!spell || !CanCast(spell, factor)) return false;
    Magic::SpellCastContext context = *m_wand->Context();
    context.point = entity->Position();
    context.targets.assign(1, entity);
    if (!m_wand->CanCastIn(context)) return false;
    SpellCastUserAction action(m_wand->SpellName(), context, 1.0f);
    IssueCounted(action, CastingKingdom());
    m_releaseCancelled = 0;
    return true;
}

bool SpellCastControl::CastAtEntityChecked(xEntity::eEntity* entity) {
    HoverTarget(entity);
    return TryCast();
}

bool SpellCastControl::CastAtPoint(const Vec3& point) {
    if (!m_wand->Held() || !m_active) return false;
    ClearHoverTarget();
    m_workContext = *m_wand->Context();
    m_workContext.point = point;
    m_workContext.targets.clear();
    m_wand->SetTarget(m_workContext);
    return TryCast();
}

void SpellCastControl::SpawnCastEffect(const Magic::Spell& spell, const Magic::SpellCastContext& context) {
    if (context.value != 0 || !spell.playerSpellVisual.Valid()) return;
    Vec3 position = context.point;
    if (spell.instant) {
        int width = 0;
        int height = 0;
        xUi::DesktopSize(width, height);
        position = xSceneControl::ScreenToWorld(Vec2(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f));
    }
    // The effect is this peer's alone: a local entity that draws from the local generator.
    const xRnd::eUseGenerator local(xRnd::std);
    xEntity::eEntity* effect = xEntity::eSpawn(spell.playerSpellVisual).Position(position).Manager(0).DisableSpawn().Local();
    if (!effect) return;
    effect->Spawn();
    CastEffects().push_back({effect, eQuantImpl::current + CAST_EFFECT_LIFE_MS});
}

bool SpellCastControl::IsCastPending(eTag kingdom, eTag spell) {
    const std::vector<PendingCast>& pending = PendingCasts();
    return std::find(pending.begin(), pending.end(), PendingCast{kingdom, spell}) != pending.end();
}

void SpellCastControl::CastSettled(eTag kingdom, eTag spell) {
    std::vector<PendingCast>& pending = PendingCasts();
    if (const auto found = std::find(pending.begin(), pending.end(), PendingCast{kingdom, spell}); found != pending.end())
        pending.erase(found);
}

std::size_t SpellCastControl::CastEffectCount() { return CastEffects().size(); }

void SpellCastControl::ClearCastEffects() {
    for (CastEffect& effect : CastEffects()) DeleteEntity(effect.entity.Get());
    CastEffects().clear();
}

void SpellCastControl::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case EV_MULTIPLAYER_STEP: {
            if (m_hovered.Get()) {
                const Vec2 mouse = xUi::MousePosition();
                const GUI::Point point{static_cast<int>(mouse.x), static_cast<int>(mouse.y)};
                if (!GUI::Application::Instance().IsPointOverTopWindow(point)) ClearHoverTarget();
            }
            auto& effects = CastEffects();
            while (!effects.empty() && effects.front().expiry <= eQuantImpl::current) {
                DeleteEntity(effects.front().entity.Get());
                effects.pop_front();
            }
            return;
        }
        case EV_SCENE_CLOSED:
            ClearCastEffects();
            PendingCasts().clear();
            return;
        case EV_DONE: m_wand->Release(1); return;
        default: return;
    }
}

}  // namespace Game::Ui
