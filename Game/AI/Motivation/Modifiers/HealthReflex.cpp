/*
 * Hears health changes and compares the owner's health, as a percentage, with a loaded threshold;
 * at or below it the base class sends the unit into safety mode. Fleeing and returning use
 * different limits, so with a threshold of 40 a unit at 60 % neither flees nor agrees to leave.
 */
#include "Game/AI/Motivation/Modifiers/HealthReflex.h"

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/ValueChangedEventData.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"

namespace Game::AI {

HealthReflex::HealthReflex() { SetHandler(Health::EV_HEALTH_CHANGED, true); }

// The base copy starts a fresh eEventable, so a clone has to subscribe for itself.
HealthReflex::HealthReflex(const HealthReflex& other)
    : MotivationModifier(other), m_healthPercent(other.m_healthPercent), m_hasHealthPercent(other.m_hasHealthPercent) {
    SetHandler(Health::EV_HEALTH_CHANGED, true);
}

HealthReflex::~HealthReflex() { SetHandler(Health::EV_HEALTH_CHANGED, false); }

bool HealthReflex::OwnerHealthPercent(float& percent) const {
    const Health* health = FindExtender<Health>(GetOwner());
    if (!health || health->GetMax() == 0.0f) return false;
    percent = health->GetValue() / health->GetMax() * 100.0f;
    return true;
}

bool HealthReflex::Check() const {
    float percent = 0.0f;
    // Unreadable health counts as a refusal, which keeps the unit in safety mode.
    return OwnerHealthPercent(percent) && percent >= RECOVERED_PERCENT;
}

void HealthReflex::HandleEvent(const eEvent& event) {
    if (event.Id() != Health::EV_HEALTH_CHANGED || !xScene::eScene::the || !xScene::eScene::the->GameMode()) return;
    const auto* data = event.DataAs<ValueChangedEventData>();
    if (!data || !GetOwner() || data->entity != GetOwner()) return;
    float percent = 0.0f;
    // With a threshold of 40, health 30 of 80 gives 37.5 and panics. A rise that stays below the
    // threshold does so too, if MayPanic allows it.
    if (OwnerHealthPercent(percent) && m_healthPercent >= percent && MayPanic()) Panic();
}

void HealthReflex::Load(xIo::xSdl::eReader& reader) {
    bool read = false;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != "health_percent") return;
        item.consumed = 1;
        m_healthPercent = Utility::ReadFiniteFloat(reader, "health_percent");
        read = true;
    });
    if (read) {
        // Remembered, and copied to clones, so a later block without the key keeps the earlier
        // threshold and gives no warning.
        m_hasHealthPercent = true;
    } else if (!m_hasHealthPercent) {
        xDebug::Warning(1, "ai/motivation/HealthReflex", 60, "HealthReflex: \"health_percent\" is not given; 0 is taken");
    }
}

void HealthReflex::Save(xIo::xSdl::eWriter& writer) const { writer["health_percent"] << m_healthPercent << xIo::xSdl::endl; }

}  // namespace Game::AI
