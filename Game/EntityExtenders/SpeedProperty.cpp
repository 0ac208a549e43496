/*
 * Keeps a unit's speed multiplier and lets several sources change it independently. Sources
 * multiply their factor in and later divide it out through Scale, which also tells the mover, so
 * the order in which they come and go doesn't matter beyond rounding. SpeedFactor wraps one such
 * source and remembers whether its factor is currently in the product. Both the product and each
 * source's state are saved, so loading restores them without applying anything again.
 */
#include "Game/EntityExtenders/SpeedProperty.h"

#include <cmath>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

void Scale(const xEntity::eEntity* entity, float factor) {
    SpeedProperty* own = SpeedProperty::Find(entity);
    if (!own) return;
    own->speedFactor *= factor;
    // Dividing factors out again leaves rounding residue, and snapping removes it so that it can't
    // build up. Real factors this close are caught too: 0.995 becomes 1.
    if (std::fabs(own->speedFactor - 1.0f) < SpeedProperty::SNAP_TO_ONE) own->speedFactor = 1.0f;
    if (AI::eIMover* mover = AI::FindMover(entity)) mover->OnSpeedChanged();
}

}  // namespace

SpeedProperty& SpeedProperty::SharedDefault() {
    static SpeedProperty shared;
    return shared;
}

SpeedProperty* SpeedProperty::Find(const xEntity::eEntity* entity) { return Utility::FindProperty<SpeedProperty>(entity); }

const xEntity::eProperty::eIR_Info& SpeedProperty::IR_Info() const { return Utility::PropertyRecord<SpeedProperty>(); }

void SpeedProperty::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eProperty::MakeInstance(prototype, flags);
    if (const auto* p = dynamic_cast<const SpeedProperty*>(prototype); p && p != this) {
        moving = p->moving;
        speedFactor = p->speedFactor;
        // Copied to an instance although Store leaves it out.
        animationRate = p->animationRate;
    }
}

eResource* SpeedProperty::NewObject(unsigned long) const { return new SpeedProperty; }

void SpeedProperty::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eProperty::Store(writer, prototype);
    // A fresh instance supplies the defaults to compare with, so changing an initializer in the
    // header also changes what is written.
    const SpeedProperty defaults;
    if (moving != defaults.moving) xIo::xSdl::eWriter::eBlock block(writer, "moving");
    if (std::fabs(speedFactor - defaults.speedFactor) > 1e-5f) {
        xIo::xSdl::eWriter::eBlock block(writer, "speed_factor");
        block << speedFactor;
    }
}

void SpeedProperty::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    // "moving" carries no value: its presence alone means the opposite of the default, matching
    // how Store writes it.
    if (cursor.Accept("speed_factor")) speedFactor = Utility::ReadFiniteFloat(it.reader, "speed_factor");
    else if (cursor.Accept("moving")) moving = !SpeedProperty().moving;
    xEntity::eProperty::LoadIt(it);
}

void ApplySpeedFactor(float x, const xEntity::eEntity* entity) { Scale(entity, x); }
// x must not be 0, since its reciprocal is infinite. A factor of 0.5 is undone by multiplying by
// 2.
void RemoveSpeedFactor(float x, const xEntity::eEntity* entity) { Scale(entity, 1.0f / x); }

// A second Apply without a Remove between them does nothing. The state flips even when the entity
// has no property of its own and Scale changes nothing.
void SpeedFactor::Apply(const xEntity::eEntity* entity) {
    if (!m_isLock) return;
    m_isLock = false;
    ApplySpeedFactor(m_factor, entity);
}

void SpeedFactor::Remove(const xEntity::eEntity* entity) {
    if (m_isLock) return;
    m_isLock = true;
    RemoveSpeedFactor(m_factor, entity);
}

// Only the fields are restored. The entity's saved speed factor already contains an applied
// factor, so multiplying here would count it twice; with factor 0.5 and is_lock false, the next
// Remove doubles the speed factor back.
void SpeedFactor::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        Utility::SdlBlockCursor cursor(it);
        if (cursor.Accept("factor")) m_factor = Utility::ReadFiniteFloat(reader, "factor");
        else if (cursor.Accept("is_lock")) reader >> m_isLock;
    });
}

void SpeedFactor::Save(xIo::xSdl::eWriter& writer) const {
    {
        // The inner scope ends this block before "is_lock" opens, which keeps the two side by side
        // and not nested.
        xIo::xSdl::eWriter::eBlock block(writer, "factor");
        block << m_factor;
    }
    xIo::xSdl::eWriter::eBlock block(writer, "is_lock");
    block << m_isLock;
}

}  // namespace Game
