/*
 * Lets an entity add safety around itself whenever the safety field asks for it. The field's event
 * reaches HandleEvent, which finds the owner's kingdom and position and passes them on with the
 * radius and strength through EmitSafety. The active flag and the event subscription are changed
 * together by Enable and Disable, which loading and instancing also use. The remaining methods
 * edit, save and copy the flag, power and radius.
 */
#include "Game/Units/SafetyEmitter.h"

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/SafetyEmission.h"
#include "Game/Units/UnitControl.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

// Subscribes at once because m_active starts as true; the destructor unsubscribes whatever the
// flag is, so no event reaches a destroyed emitter.
SafetyEmitter::SafetyEmitter() { SetHandler(EV_EMIT, true); }
SafetyEmitter::~SafetyEmitter() { SetHandler(EV_EMIT, false); }

SafetyEmitter* SafetyEmitter::Find(const xEntity::eEntity* entity) { return FindExtender<SafetyEmitter>(entity); }

void SafetyEmitter::Enable() {
    m_active = true;
    SetHandler(EV_EMIT, true);
}

void SafetyEmitter::Disable() {
    m_active = false;
    SetHandler(EV_EMIT, false);
}

float SafetyEmitter::GetStrength() const {
    float strength = m_power;
    // The level first: most emitters have none, and it is the cheaper look-up.
    if (const Level* level = FindExtender<Level>(Owner()))
        if (EntityClasses::IsHero(Owner())) strength += static_cast<float>(level->GetLevel());
    return strength;
}

void SafetyEmitter::HandleEvent(const eEvent& event) {
    // Emitters that belong to no entity hear the event too, and have no position to emit from.
    if (event.Id() != EV_EMIT || !m_active || !Owner()) return;
    const EntityNationality* nationality = EntityNationality::Find(Owner());
    if (!nationality || !nationality->HasFatherland()) return;
    // With ownOnly false the strength goes into the grids of all kingdoms, weighted by relation,
    // not just the owner's.
    EmitSafety(nationality->GetFatherland(), Owner()->Position(), m_radius, GetStrength(), false);
}

void SafetyEmitter::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::ID) Notify(xEntity::NC_Dda::ID);
}

void SafetyEmitter::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    // The edit goes into a local copy, so a refused value such as -1 leaves m_power as it was.
    if (float power = m_power; Utility::DDAParamFloat("power", &power) && UnitPageEditAllowed(Owner(), "power")) {
        Utility::DDAReadFloat(&power);
        if (power >= 0.0f) m_power = power;
        else xConsole::eWriter(3) << "Invalid value, uses: (power >= 0.0f)" << xConsole::endl;
    }
    if (float radius = m_radius; Utility::DDAParamFloat("radius", &radius) && UnitPageEditAllowed(Owner(), "radius")) {
        Utility::DDAReadFloat(&radius);
        if (radius >= 1.0f) m_radius = radius;
        else xConsole::eWriter(3) << "Invalid value, uses: (radius >= 1.0f)" << xConsole::endl;
    }
}

void SafetyEmitter::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    const SafetyEmitter* source = Utility::PrototypeAs<SafetyEmitter>(prototype);
    // Without a prototype emitter to compare with, none of the three keys is written.
    if (!source) return;
    Utility::StoreIfDiffers(writer, "is_active", *this, source, &SafetyEmitter::m_active);
    Utility::StoreIfDiffers(writer, "power", *this, source, &SafetyEmitter::m_power);
    Utility::StoreIfDiffers(writer, "radius", *this, source, &SafetyEmitter::m_radius);
}

void SafetyEmitter::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("is_active") || cursor.Accept("isactive")) {
        bool active = true;
        it.reader >> active;
        // Goes through Enable and Disable rather than setting the flag, so that the event
        // subscription follows it.
        if (active) Enable();
        else Disable();
    } else if (cursor.Accept("power") || cursor.Accept("emissionpower")) {
        m_power = Utility::ReadFiniteFloat(it.reader, "power");
    } else if (cursor.Accept("radius") || cursor.Accept("emissionradius")) {
        // Loading accepts radii from 0 to MAX_RADIUS, while the editor page starts at 1.
        m_radius = Utility::ReadFloatInRange(it.reader, "radius", 0.0f, MAX_RADIUS);
    }
    xEntity::eExtender::LoadIt(it);
}

void SafetyEmitter::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const SafetyEmitter* source = Utility::PrototypeAs<SafetyEmitter>(prototype);
    // An emitter that is its own prototype has nothing to copy.
    if (!source || source == this) return;
    if (source->m_active) Enable();
    else Disable();
    m_power = source->m_power;
    m_radius = source->m_radius;
}

}  // namespace Game
