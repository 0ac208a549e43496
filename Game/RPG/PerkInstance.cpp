/*
 * Keeps the running state of one perk: a mask of the effects in force and two timers. The
 * description is only read, so disabling an effect touches just this instance. A firing timer
 * arrives in OnTimer, which passes it to the callback, while GetState and SetState translate
 * between timers and seconds left for saving and copying.
 */
#include "Game/RPG/PerkInstance.h"

#include <cmath>

#include "Game/RPG/PerkDescription.h"
#include "engine/core/QuantClock.h"

namespace Game {

namespace {
constexpr float kTimeEpsilon = 0.00001f;
}

DummyImplementation& DummyImplementation::Instance() {
    static DummyImplementation instance;
    return instance;
}

bool PerkInstanceState::Equals(const PerkInstanceState& other) const {
    return name == other.name && mask == other.mask && std::fabs(remove - other.remove) <= kTimeEpsilon &&
           std::fabs(reactivate - other.reactivate) <= kTimeEpsilon;
}

PerkInstance::PerkInstance(const PerkDescription* description, PerkInstanceCallback* callback)
    : m_description(description), m_mask(description->mask), m_callback(callback) {
    // A perk without a period or life time carries -1 from ReadPerk, so neither timer starts and
    // it lasts until removed.
    if (m_description->period > 0.0f) StartTimer(m_description->period, &m_period);
    if (m_description->liveTime > 0.0f) StartTimer(m_description->liveTime, &m_life);
}

PerkInstance::~PerkInstance() { StopTimers(); }

bool PerkInstance::IsEffectActive(int i) const {
    const uint32_t bit = PerkDescription::Bit(i);
    return (m_description->mask & bit) != 0 && (m_mask & bit) != 0;
}

void PerkInstance::DisableEffect(int i) { m_mask &= ~PerkDescription::Bit(i); }

bool PerkInstance::IsInert() const {
    if (m_mask == 0) return true;
    for (int i = 0; i < PerkDescription::MAX_EFFECTS; ++i) {
        if (!IsEffectActive(i)) continue;
        const PerkEffectCode code = m_description->effects[static_cast<std::size_t>(i)].code;
        if (code != PerkEffectCode::Fx && code != PerkEffectCode::TagName) return false;
    }
    return true;
}

void PerkInstance::RestartLifeTimer() {
    // A perk without a running life timer stays that way, so an endless perk does not gain an end.
    if (!m_life.IsRegistered()) return;
    m_life.SetPeriod(m_description->liveTime);
    m_life.Restart();
}

void PerkInstance::StopTimers() {
    m_life.Unregister();
    m_period.Unregister();
}

float PerkInstance::SecondsLeft(const Utility::TimerSealed& timer) const {
    if (!timer.IsRegistered()) return -1.0f;
    if (timer.Due() == 0) return 0.0f;
    // Signed arithmetic keeps an overdue timer slightly negative instead of wrapping to a huge
    // number. Times are in milliseconds: due 12500 at clock 5500 leaves 7000, or 7.0 seconds.
    const auto left = static_cast<int64_t>(timer.Due()) - static_cast<int64_t>(eQuantImpl::current);
    return static_cast<float>(left) * 0.001f;
}

PerkInstanceState PerkInstance::GetState() const {
    return PerkInstanceState{m_description->name, m_mask, SecondsLeft(m_life), SecondsLeft(m_period)};
}

PerkInstanceState PerkInstance::GetDefaultState() const {
    return PerkInstanceState{m_description->name, m_description->mask, m_description->liveTime, m_description->period};
}

void PerkInstance::SetState(const PerkInstanceState& state) {
    // Bits for slots the description does not use are dropped from the state.
    m_mask = state.mask & m_description->mask;
    if (state.reactivate >= 0.0f) {
        // The first firing comes after the time left and later ones after the full period: 1.5
        // left of a period of 5 fires at 1.5, then 6.5.
        StartTimer(state.reactivate, &m_period);
        m_period.SetPeriod(m_description->period);
    } else {
        m_period.Unregister();
    }
    if (state.remove >= 0.0f) {
        StartTimer(state.remove, &m_life);
        m_life.SetPeriod(m_description->liveTime);
    } else {
        m_life.Unregister();
    }
}

void PerkInstance::OnTimer(std::uintptr_t argument) {
    // The timers are told apart by their addresses.
    if (argument == reinterpret_cast<std::uintptr_t>(&m_period)) {
        if (m_callback) m_callback->OnPerkPeriod(this);
    } else if (argument == reinterpret_cast<std::uintptr_t>(&m_life)) {
        StopTimers();
        // The mask is still whole during this call, so a callback that uses RemovePerkEffects
        // finds the effects to undo; clearing it earlier would leave them on the unit.
        if (m_callback) m_callback->OnPerkExpired(this);
        m_mask = 0;
    }
}

}  // namespace Game
