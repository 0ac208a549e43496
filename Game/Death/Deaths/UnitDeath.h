#pragma once
// A unit's life after death ("ideath.unitdeath"): eight phases, each announced by event 7000349
// {unit, phase}.
//
//   0 unit_die            the death animation plays (ends on the work notification "DEATH", 2)
//   1 unit_alive          alive
//   2 unit_putrefaction   the body fades out            (timed)
//   3 unit_resurrection   the body fades in, the grave out (timed; then back to 1)
//   4 grave_alive         the grave stands; the unit can be resurrected (timed)
//   5 grave_putrefaction  the grave fades out           (timed)
//   6 grave_resurrection  the grave fades in            (timed)
//   7 soul                final death: the purses emptied, the body put away, 7000346 {unit, false}
//
// Without a grave name a unit goes 1 -> 0 -> 2 -> 7; with one 1 -> 0 -> 2 -> 6 -> 4 -> 5 -> 7.
// Notification 75 takes the unit out of the game: at once inside a building, else after the
// "lose_fx" effect and a fade of 0.5 a second.
//
// Definition keys: {grave_name "grave_hero"} {long_phases "grave_alive" 30.0 "unit_putrefaction" 2.0}
// Saved form, after "is_alive": {phase 4} {phase_timer <due ms>}, and while dead
// {unit_visibility 0.0} {grave_visibility 1.0} {grave 0x0012}.
// Tunables: "zqUnitDeath_ResurrectHealth" and "zqUnitDeath_ResurrectMana" (80 each), the percent of
// the maximum given back at resurrection.
#include <array>
#include <string>

#include "Game/Death/Death.h"
#include "engine/core/QuantTimer.h"
#include "engine/core/SoftLink.h"

namespace Game {

class UnitDeath : public Death {
public:
    static constexpr const char* OWN_NAME = "unitdeath";
    static constexpr const char* NAME = "ideath.unitdeath";
    // Events: the unit's death phase changed {unit, phase}; a dead unit lives again {unit}; a hero
    // or another unit died {unit}.
    static constexpr int EV_PHASE_CHANGED = 7000349;
    static constexpr int EV_UNIT_REVIVED = 7000348;
    static constexpr int EV_HERO_DIED = 7000356;
    static constexpr int EV_UNIT_DIED = 7000357;
    // The selection volume of a dead unit, and the effects of leaving the game and of resurrection.
    static constexpr const char* GRAVE_VOLUME = "grave_sel_vol";
    static constexpr const char* LOSE_FX = "lose_fx";
    static constexpr const char* RESURRECT_FX = "ressurect";
    static constexpr float FADE_SPEED = 0.5f;
    static constexpr float FADE_END = 0.1f;
    static constexpr float LEAVE_TIME = 2.0f;

    enum Phase : int {
        UNIT_DIE = 0,
        UNIT_ALIVE = 1,
        UNIT_PUTREFACTION = 2,
        UNIT_RESURRECTION = 3,
        GRAVE_ALIVE = 4,
        GRAVE_PUTREFACTION = 5,
        GRAVE_RESURRECTION = 6,
        SOUL = 7,
        PHASE_COUNT = 8
    };

    const char* ExtenderName() const override { return NAME; }
    const char* OwnName() const override { return OWN_NAME; }
    unsigned Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new UnitDeath; }

    // The phase's name; null outside 0..7.
    static const char* PhaseName(int phase);
    // The phase of that name; -1 for none.
    static int PhaseByName(std::string_view name);

    int GetPhase() const { return m_phase; }
    float PhaseTime(int phase) const { return m_phaseTimes[static_cast<std::size_t>(phase)]; }
    const std::string& GraveName() const { return m_graveName; }
    xEntity::eEntity* Grave() const { return m_grave.Get(); }
    float UnitVisibility() const { return m_unitVisibility; }
    float GraveVisibility() const { return m_graveVisibility; }
    bool Leaving() const { return m_fadeTimer.Running(); }

    void SetPhase(int phase);
    // Phase 3; then, unless keepOwner, the unit looks for an owner building again (risen first, so
    // that the guild taking him back counts no soul).
    void Revive(bool keepOwner);
    void SpawnGrave();
    void RemoveGrave();
    void SetGraveSelection(bool on);

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

protected:
    void OnDeath() override;
    void Quant() override;

private:
    void StartPhaseTimer(int phase);
    // The body's opacity factor follows m_unitVisibility.
    void ShowBody(xEntity::eEntity* owner);
    void LeaveGame();
    // The grave and the unit deleted (the end of leaving the game).
    void DeleteAll();
    void GiveBackShare(bool mana);
    void LoadPhaseTimes(xIo::xSdl::eReader& reader);
    void TimesPage();
    void GravePage();

    int m_phase = UNIT_ALIVE;
    std::array<float, PHASE_COUNT> m_phaseTimes{-1.0f, -1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, -1.0f};
    eQuantTimer m_phaseTimer;
    eQuantTimer m_fadeTimer;
    float m_unitVisibility = 1.0f;
    float m_graveVisibility = 0.0f;
    bool m_bodyFactorHeld = false;  // the owner holds this extender's opacity factor
    std::string m_graveName;
    eSoftLink<xEntity::eEntity> m_grave;
};

// The entity's death extender when it is a unit's; null otherwise.
UnitDeath* GetUnitDeath(const xEntity::eEntity* entity);

}  // namespace Game
