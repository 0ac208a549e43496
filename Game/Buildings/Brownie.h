#pragma once
// A building's mood (its brownie): 0 to 100, falling while the building is damaged, reset to 100
// when it is whole again and raised by repairs. The fall takes zqBrownie_UnhappyTime seconds to
// cross the mood's maximum for a building that stays fully damaged, scaled by the factor.
//
// Saved form: {mood {<bounded value>}} {factor 1.0}; an old {changefactors ...} block is skipped.
#include "Game/Utility/ISDLSerialized.h"
#include "Game/Utility/ValueBounds.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"

namespace Game::Utils {

class Brownie : public Utility::ISDLSerialized {
public:
    static constexpr float INITIAL_MOOD = 80.0f;
    static constexpr float WHOLE_MOOD = 100.0f;

    Brownie();
    // Copies the mood and the factor, never the building.
    Brownie(const Brownie& other);
    Brownie& operator=(const Brownie& other);

    const Utility::ValueBounds<float>& Mood() const { return m_mood; }
    float Factor() const { return m_factor; }
    void SetMood(float value) { m_mood.SetValue(value); }
    void SetBuilding(xEntity::eEntity* building) { m_building = building; }

    // One quant of the building's mood (the building calls it in game mode only).
    void Update();
    // A mood above 80 becomes 80 held inside the enabled bounds.
    void CapMood() { CapMoodAt(INITIAL_MOOD); }
    // mood := mood + x, held inside the enabled bounds.
    void AddMood(float x) { m_mood += x; }
    // factor := factor x; within 0.01 of 1 it becomes exactly 1.
    void MultiplyFactor(float x);

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    // The seconds a fully damaged building takes to lose the mood's maximum (tunable).
    static float UnhappyTime();

private:
    void CapMoodAt(float cap);

    Utility::ValueBounds<float> m_mood;
    float m_factor = 1.0f;
    eSoftLink<xEntity::eEntity> m_building;
};

}  // namespace Game::Utils
