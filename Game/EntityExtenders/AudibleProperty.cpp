/*
 * Holds one flag per entity and saves it as a difference from the shared instance. Store writes a
 * bare key when the two flags differ, and LoadIt turns that key back into the opposite of the
 * shared flag. Both directions must therefore compare with the same SharedDefault, or saved
 * entities would load with the wrong value.
 */
#include "Game/EntityExtenders/AudibleProperty.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

AudibleProperty& AudibleProperty::SharedDefault() {
    static AudibleProperty shared;
    return shared;
}

void AudibleProperty::Set(const xEntity::eEntity* entity, bool audible) {
    if (AudibleProperty* own = Utility::FindProperty<AudibleProperty>(entity)) own->m_audible = audible;
}

bool AudibleProperty::IsSet(const xEntity::eEntity* entity) {
    return Utility::GetProperty<AudibleProperty>(entity)->m_audible;
}

const xEntity::eProperty::eIR_Info& AudibleProperty::IR_Info() const { return Utility::PropertyRecord<AudibleProperty>(); }

void AudibleProperty::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eProperty::Store(writer, prototype);
    if (m_audible != SharedDefault().m_audible) writer["val"] << xIo::xSdl::endl;
}

void AudibleProperty::LoadIt(xIo::xSdl::eReaderIterator& it) {
    // The key alone says "the other value"; whatever follows it is passed over.
    if (Utility::SdlBlockCursor(it).Accept("val")) m_audible = !SharedDefault().m_audible;
    // The base class continues on the same iterator whether or not the key was accepted.
    xEntity::eProperty::LoadIt(it);
}

void AudibleProperty::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eProperty::MakeInstance(prototype, flags);
    // A null prototype or one of another type leaves the flag as it is.
    if (const auto* p = dynamic_cast<const AudibleProperty*>(prototype); p && p != this) m_audible = p->m_audible;
}

eResource* AudibleProperty::NewObject(unsigned long) const { return new AudibleProperty; }

}  // namespace Game
