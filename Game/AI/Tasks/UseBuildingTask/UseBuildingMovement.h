#pragma once
// The phase of one visit of a building and the visitor's opacity: the part of a building use that
// its container owns, saves and gives meaning to through the hooks (what happens on entering, on
// leaving, on an evacuation, and when the unit may come out).
//
//   none --StartGoTo--> "goto" (fading out) --FinishGoTo--> "inside" --StartGoOut--> "goout"
//   (fading in) --FinishGoOut--> none;  "goto" --StartEvacuation--> "evacuation" --FinishEvacuation--> none
//
// A movement made with changeVisible clear never fades: the finish operations answer true at once
// and the unit stays a visible visitor. A phase operation called in the wrong phase writes a misuse
// line on the console and changes the phase all the same.
//
// Saved form (each movement class writes it under "base" of its own block):
//   {visibility 0.4} {changevisible true} {currentphase "goto"}   (the phase only when not none)
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/String.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class UseBuildingMovement : public Utility::ISDLSerialized {
public:
    enum Phase : int { PHASE_GOTO = 0, PHASE_GOOUT = 1, PHASE_INSIDE = 2, PHASE_EVACUATION = 3, PHASE_NONE = 4 };

    explicit UseBuildingMovement(bool changeVisible);
    ~UseBuildingMovement() override;

    // Every movement class writes its own block, "base" first (SaveMovementBase).
    void Load(xIo::xSdl::eReader&) override {}
    void Save(xIo::xSdl::eWriter&) const override {}
    virtual void StartGoTo(xEntity::eEntity* unit);
    virtual void StartGoOut(xEntity::eEntity* unit, xEntity::eEntity* building);
    virtual void OnEnter(xEntity::eEntity*, xEntity::eEntity*) {}
    virtual void OnLeave(xEntity::eEntity*, xEntity::eEntity*) {}
    virtual void OnEvacuate(xEntity::eEntity*, xEntity::eEntity*) {}
    virtual bool CanLeave(xEntity::eEntity*, xEntity::eEntity*) { return true; }

    void StartEvacuation(xEntity::eEntity* unit);
    // False, nothing done, while a fading unit is still above the least opacity; else "inside".
    bool FinishGoTo(xEntity::eEntity* unit);
    // False while a fading unit is still below the full opacity; else none.
    bool FinishGoOut(xEntity::eEntity* unit);
    bool FinishEvacuation(xEntity::eEntity* unit);
    // One quant of fading for the phase, written to the unit's opacity slot of this movement; the
    // unit's effect attachments switch when the opacity crosses 0.1.
    void UpdateVisibility(xEntity::eEntity* unit);

    Phase GetPhase() const { return m_phase; }
    bool IsActive() const { return m_phase != PHASE_NONE; }
    bool ChangesVisibility() const { return m_changeVisible; }
    float Visibility() const { return m_visibility; }
    // "goto", "goout", "inside", "evacuation"; null for none.
    static const char* PhaseName(Phase phase);

protected:
    void SaveMovementBase(xIo::xSdl::eWriter& writer) const;
    // Reads the "base" block when the key is "base"; true then.
    bool LoadMovementBaseKey(xIo::xSdl::eReader& reader, const string& key);

private:
    // Writes the misuse line unless the phase is the expected one (and the "IsActive()" line
    // before it when the phase is none, unless `checkActive` is clear).
    void Expect(xEntity::eEntity* unit, Phase expected, const char* expression, int line, bool checkActive = true) const;

    float m_visibility;
    bool m_refresh = false;
    bool m_changeVisible;
    Phase m_phase = PHASE_NONE;
};

}  // namespace Game::AI
