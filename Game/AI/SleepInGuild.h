#pragma once
// How long a hero sleeps when it rests in a building (entity property "sleep_in_guild"). A hero
// whose definition has no such property sleeps NO_PROPERTY_TIME seconds (SecondsFor answers it).
//
// Definition: {"sleep_in_guild" {time 4.0}}. Nothing of it is saved with the unit.
#include "engine/entity/Property.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class SleepInGuild : public xEntity::eProperty {
public:
    static constexpr const char* NAME = "sleep_in_guild";
    static constexpr float DEFAULT_TIME = 1.0f;
    static constexpr float NO_PROPERTY_TIME = 10.0f;

    // The seconds the entity sleeps: its property's time, or NO_PROPERTY_TIME without one.
    static float SecondsFor(const xEntity::eEntity* entity);

    float time = DEFAULT_TIME;

    const eIR_Info& IR_Info() const override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new SleepInGuild; }
    // The definition's value only: the unit's save carries nothing of it.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override { xEntity::eProperty::Store(writer, prototype); }
    // "time" in seconds, finite and not negative.
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
};

}  // namespace Game
