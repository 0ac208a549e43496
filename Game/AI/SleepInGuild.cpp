/*
 * Gives the number of seconds an entity sleeps, taken from its property or from a fixed fallback.
 * The two defaults differ: a property without "time" starts at 1 second, an entity without the
 * property gets 10.
 */
#include "Game/AI/SleepInGuild.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"

namespace Game {

float SleepInGuild::SecondsFor(const xEntity::eEntity* entity) {
    const SleepInGuild* own = Utility::FindProperty<SleepInGuild>(entity);
    return own ? own->time : NO_PROPERTY_TIME;
}

const xEntity::eProperty::eIR_Info& SleepInGuild::IR_Info() const { return Utility::PropertyRecord<SleepInGuild>(); }

void SleepInGuild::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eProperty::MakeInstance(prototype, flags);
    // The cast yields null for a null prototype or one of another type, and time then stays as it
    // is.
    if (const auto* p = dynamic_cast<const SleepInGuild*>(prototype); p && p != this) time = p->time;
}

void SleepInGuild::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("time")) {
        const float seconds = Utility::ReadFiniteFloat(it.reader, "time");
        if (seconds < 0.0f) it.reader.Fail("\"time\" of \"sleep_in_guild\" must not be negative");
        time = seconds;
    }
    xEntity::eProperty::LoadIt(it);
}

}  // namespace Game
