/*
 * Spawns an effect entity on a bone of a unit that takes damage. The effect and bone names sit in
 * an entity property, which is read key by key from the definition and copied from prototype to
 * instance. ShowSplashHit fetches that property through Of at each hit that does damage.
 */
#include "Game/Fighting/SplashHitProperty.h"

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/io/Sdl/Reader.h"

namespace Game {

SplashHitProperty& SplashHitProperty::SharedDefault() {
    static SplashHitProperty shared;
    return shared;
}

const SplashHitProperty& SplashHitProperty::Of(const xEntity::eEntity* entity) {
    return *Utility::GetProperty<SplashHitProperty>(entity);
}

const xEntity::eProperty::eIR_Info& SplashHitProperty::IR_Info() const { return Utility::PropertyRecord<SplashHitProperty>(); }

void SplashHitProperty::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("name")) effect = eTag(it.reader.GetString());
    else if (cursor.Accept("place")) place = eTag(it.reader.GetString());
    // The base class is handed the item in every case, also when its key was taken above.
    xEntity::eProperty::LoadIt(it);
}

void SplashHitProperty::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eProperty::MakeInstance(prototype, flags);
    // A prototype of another class, or the object itself, leaves both names as they are.
    if (const auto* p = dynamic_cast<const SplashHitProperty*>(prototype); p && p != this) {
        effect = p->effect;
        place = p->place;
    }
}

eResource* SplashHitProperty::NewObject(unsigned long) const { return new SplashHitProperty; }

xEntity::eEntity* ShowSplashHit(xEntity::eEntity* unit, float targetDamage) {
    // The negated comparison turns away NaN as well as zero and negative damage.
    if (!unit || !(targetDamage > 0.0f)) return nullptr;
    const SplashHitProperty& splash = SplashHitProperty::Of(unit);
    if (splash.effect.empty() || splash.place.empty()) return nullptr;
    return SpawnEntityOnBoneLinked(unit, splash.place, xEntity::xRaw::eId(splash.effect.str()), false, false);
}

}  // namespace Game
