/*
 * Carries one spell cast from the peer that issues it to its execution on every peer. The issuing
 * constructor shows the cast effect locally, Save and Load move the spell, context and multiplier,
 * and Execute checks everything again before it touches the kingdom. Each way out of Execute
 * settles the cast, which frees the issuer's pending mark and sends the unlock event. Only a paid
 * cast goes on to announce itself with EV_SPELL_CAST.
 */
#include "Game/gui/interface/ui_controls/SpellCastUserAction.h"

#include <cmath>

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Magic/CostCache.h"
#include "Game/Magic/CulldownManager.h"
#include "Game/Magic/Spell.h"
#include "Game/Magic/SpellCastEventData.h"
#include "Game/Magic/Spells.h"
#include "Game/PlayerManagement/Player.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/gui/interface/ui_controls/SpellCastControl.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "engine/core/Event.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/UserActionFactory.h"

namespace Game::Ui {

namespace {

// Absolute tolerance for matching multipliers: against a range of 1.5, a value of 1.500005 is
// accepted and 1.5001 is not.
constexpr float FACTOR_EPSILON = 0.00001f;

// A multiplier the price ranges can give: 1 (outside every range) or one range's.
bool IsKnownCostFactor(float factor) {
    if (std::fabs(factor - 1.0f) < FACTOR_EPSILON) return true;
    const Magic::CostCache::RangeList& ranges = Magic::CostCache::Instance().GetRanges();
    for (int i = 0; i < ranges.Size(); ++i)
        if (std::fabs(factor - ranges[i].multiplier) < FACTOR_EPSILON) return true;
    return false;
}

// Some player of the kingdom holds the spell in its book.
bool KingdomHoldsSpell(const KingdomDescriptor& kingdom, eTag spell) {
    const PlayerManager* players = PlayerManager::Get();
    if (!players) return false;
    // Player ids run from 1 to Count inclusive, and an id without a player is skipped.
    for (int id = 1; id <= players->Count(); ++id) {
        const Player* player = players->GetPlayer(id);
        if (player && player->GetFatherland().GetName() == kingdom.GetName() && player->GetSpellBook().HasSpell(spell)) return true;
    }
    return false;
}

void SendCastEnded() { eEvent(MouseLocks::EV_UNLOCK, new UnlockEventData(SpellCastControl::kLockName)).Send(); }

// The cast ran or was refused: the issuing peer may issue the spell again (its local mark goes;
// nothing the simulation reads changes).
void SettleCast(const KingdomDescriptor& kingdom, eTag spell) {
    // On a peer that holds no mark for this kingdom and spell, CastSettled finds nothing and
    // changes nothing, so the call is the same everywhere.
    SpellCastControl::CastSettled(kingdom.GetName(), spell);
    SendCastEnded();
}

}  // namespace

SpellCastUserAction::SpellCastUserAction(eTag spell, const Magic::SpellCastContext& context, float costFactor)
    : m_spell(spell), m_context(context), m_costFactor(costFactor) {
    // The members are already set by the initializer list, so Refusal can judge them here. An
    // action made by the default constructor and filled by Load shows no effect until Execute
    // decides on it.
    if (!Refusal().empty()) return;
    if (const Magic::Spell* record = Magic::FindSpell(spell)) SpellCastControl::SpawnCastEffect(*record, m_context);
}

string SpellCastUserAction::Refusal() const {
    // An infinite or NaN multiplier would spoil the price arithmetic, so it is refused first; an
    // empty result means the cast is acceptable.
    if (!std::isfinite(m_costFactor)) return "the multiplier is not a finite number";
    return PointRefusal("the point", m_context.point.x, m_context.point.y, m_context.point.z);
}

void SpellCastUserAction::Save(xIo::xSdl::eWriter& writer) {
    writer << m_spell.str() << xIo::xSdl::endl;
    writer.begb("context") << xIo::xSdl::endl;
    m_context.Save(writer);
    writer.endbl();
    writer << m_costFactor << xIo::xSdl::endl;
}

// Reads in exactly the order Save writes: spell name, context block, multiplier. A change to one
// needs the same change to the other.
void SpellCastUserAction::Load(xIo::xSdl::eReader& reader) {
    m_spell = eTag(reader.GetString());
    if (reader.EnterBlock() != "context") reader.Fail("a spell cast's context is missing");
    m_context.Load(reader);
    m_costFactor = reader.GetFloat();
}

void SpellCastUserAction::Execute() {
    const Magic::Spell* spell = Magic::FindSpell(m_spell);
    Kingdoms* kingdoms = Kingdoms::Get();
    Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(m_context.kingdom) : nullptr;
    // These checks come before the spell is applied or gold is taken, and a refusal still settles,
    // or the issuer's mark would keep blocking the spell.
    if (!spell || !kingdom || !Refusal().empty() || !IsKnownCostFactor(m_costFactor) || !KingdomHoldsSpell(m_context.kingdom, m_spell) ||
        !SenderControlsKingdom(m_context.kingdom.GetName().str())) {
        SettleCast(m_context.kingdom, m_spell);
        return;
    }
    const PlayerManager* players = PlayerManager::Get();
    // The current kingdom can differ from peer to peer, so it decides only whether the effect is
    // shown here, never the price or the outcome.
    const Kingdom* current = players ? players->GetCurrentKingdom() : nullptr;
    // The caster's own peer showed the effect when it issued the cast.
    if (current && current != kingdom && !spell->local) SpellCastControl::SpawnCastEffect(*spell, m_context);
    // An instant spell ignores the multiplier: at a cost of 100 and a multiplier of 1.5 it costs
    // 100, while an aimed spell costs 150.
    const float price = static_cast<float>(spell->costMoney) * (spell->instant ? 1.0f : m_costFactor);
    // Gold may have been spent between issuing and running, so it is checked again; holding
    // exactly the price is enough.
    if (kingdom->Get(TreasureKeeper::MONEY) < price) {
        SettleCast(m_context.kingdom, m_spell);
        return;
    }
    spell->Apply(m_context);
    kingdom->AddTreasure(TreasureKeeper::MONEY, -price);
    // Every peer starts the cool-down at the same moment, so the stored cool-downs agree.
    if (Magic::CulldownManager* culldowns = Magic::CulldownManager::Get()) culldowns->Start(m_spell);
    // Settling after the cool-down has started leaves the issuer no gap, because CanCast refuses
    // while either the mark or the cool-down stands.
    SettleCast(m_context.kingdom, m_spell);
    eEvent(EV_SPELL_CAST, new SpellCastEventData(m_context.kingdom, m_spell.str(), spell->instant)).Send();
}

void RegisterSpellCastUserAction() {
    // A missing factory also leads to registration; only a factory that already has the name skips
    // it, which makes repeated calls harmless.
    const UserActionFactory* factory = REGISTER_USER_ACTION_BaseRegistrator::userActionFactory;
    if (!factory || !factory->Has(SpellCastUserAction::NAME))
        RegisterUserAction<SpellCastUserAction>(SpellCastUserAction::NAME, "class Game::Ui::SpellCastUserAction");
}

}  // namespace Game::Ui
