/*
 * Lowers a building's mood in proportion to its damage and restores it once health is full. Update
 * reads the health of the entity given to SetBuilding, then changes the mood; the factor speeds up
 * or slows the fall. Mood and factor are saved, the link to the building is not.
 */
#include "Game/Buildings/Brownie.h"

#include <cmath>

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/QuantClock.h"
#include "engine/core/SetRegistry.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Utils {

namespace {
constexpr float FULL_HEALTH_EPSILON = 0.00001f;
constexpr float FACTOR_SNAP = 0.01f;
}  // namespace

float Brownie::UnhappyTime() {
    static const xSet::eFloat& time = RegisterSimulationFloat("zqBrownie_UnhappyTime", 60.0f);
    return time;
}

// The upper bound is off: the maximum only scales the fall.
Brownie::Brownie() : m_mood(INITIAL_MOOD, 0.0f, 100.0f, true, false) {}

Brownie::Brownie(const Brownie& other) : m_mood(other.m_mood), m_factor(other.m_factor) {}

// The target keeps its own building link and goes on with the copied mood.
Brownie& Brownie::operator=(const Brownie& other) {
    m_mood = other.m_mood;
    m_factor = other.m_factor;
    return *this;
}

void Brownie::CapMoodAt(float cap) {
    // Only ever lowers: with a cap of 80, a mood of 95 becomes 80 and one of 60 stays.
    if (m_mood.Value() <= cap) return;
    float value = cap;
    if (m_mood.UseMin() && m_mood.Min() > cap)
        value = m_mood.Min();
    else if (m_mood.UseMax() && m_mood.Max() < cap)
        value = m_mood.Max();
    m_mood.SetValue(value);
}

void Brownie::MultiplyFactor(float x) {
    m_factor *= x;
    // Clears rounding left when a change is undone: 1.25 and then 0.8 ends at exactly 1.
    if (std::fabs(m_factor - 1.0f) <= FACTOR_SNAP) m_factor = 1.0f;
}

void Brownie::Update() {
    xEntity::eEntity* entity = m_building.Get();
    const Building* building = Building::FromEntity(entity);
    const Health* health = FindExtender<Health>(entity);
    // The test of the maximum also protects the division below from zero.
    if (!building || !health || building->StoredState() == BuildingState::None || health->GetMax() <= 0.0f) return;
    const float damaged = 1.0f - health->GetValue() / health->GetMax();
    if (std::fabs(damaged) <= FULL_HEALTH_EPSILON) {
        // Whole again: the mood is reset, whatever it was.
        const float whole = m_mood.UseMax() && m_mood.Max() < WHOLE_MOOD ? m_mood.Max() : WHOLE_MOOD;
        m_mood.SetValue(m_mood.UseMin() && m_mood.Min() > WHOLE_MOOD ? m_mood.Min() : whole);
        return;
    }
    // With a maximum of 100, 60 seconds, factor 1, a quant of 0.1 s and half the health gone, the
    // mood loses 100 / 60 * 0.1 * 0.5, about 0.083.
    m_mood.Subtract(m_mood.Max() / UnhappyTime() * m_factor * eQuantImpl::delta * damaged);
}

void Brownie::Save(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    writer.begb("mood") << endl;
    m_mood.Save(writer);
    writer.endbl();
    writer["factor"] << m_factor << endl;
}

void Brownie::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        item.consumed = 1;
        if (item.Token() == "mood")
            m_mood.Load(item.reader);
        else if (item.Token() == "factor")
            item.reader >> m_factor;
    });
}

}  // namespace Game::Utils
