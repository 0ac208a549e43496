/*
 * Answers each safety request with a negative value around the flag's entity, and counts the
 * order's days down until the flag withdraws. New days reach OnNewDay through Flag::HandleEvent,
 * which HandleEvent here calls before looking at the request.
 */
#include "Game/Flags/FearFlag.h"

#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/SafetyEmission.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/Event.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Entity.h"

namespace Game::Flags {

namespace {

xSet::eFloat& Power() {
    static xSet::eFloat& power = RegisterSimulationFloat("zqFearFlag_EmissionPower", 0.2f);
    return power;
}

xSet::eFloat& Radius() {
    static xSet::eFloat& radius = RegisterSimulationFloat("zqFearFlag_EmissionRadius", 12.0f);
    return radius;
}

}  // namespace

void FearFlag::RegisterTunables() {
    Power();
    Radius();
}

FearFlag::FearFlag() : PlantedFlag(KIND_FEAR, EV_FEAR_FLAG_ATTACHED, EV_FEAR_FLAG_GONE) { SetHandler(EV_SAFETY_EMIT, true); }

FearFlag::~FearFlag() { SetHandler(EV_SAFETY_EMIT, false); }

// A prize of 100 at a power of 0.2 emits -20.
float FearFlag::EmissionValue() const { return -(m_order.info.prize * Power()); }

void FearFlag::HandleEvent(const eEvent& event) {
    Flag::HandleEvent(event);
    if (event.Id() == EV_SAFETY_EMIT && OfCurrentWorld()) Emit();
}

void FearFlag::Emit() const {
    const EntityNationality* nationality = EntityNationality::Find(Owner());
    // The fatherland selects the field that is written to, so a flag without one emits nothing.
    if (!nationality || !nationality->HasFatherland() || m_withdrawn) return;
    EmitSafety(nationality->GetFatherland(), Owner()->Position(), Radius(), EmissionValue(), true);
}

void FearFlag::OnNewDay(int) {
    if (m_withdrawn) return;
    // An order of 2 days sends a change with 1 day left, then one with 0, and only then withdraws.
    --m_order.info.days;
    SendOrderChanged(m_order);
    if (m_order.info.days <= 0) Withdraw();
}

}  // namespace Game::Flags
