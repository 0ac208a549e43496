/*
 * Keeps an entity's health as a value between bounds and announces changes of the value as events.
 * SetValue, Add and SetBounds respect the locks and send EV_HEALTH_CHANGED, while SetMax does
 * neither itself. Entities other than buildings take their maximum from the role-playing module on
 * spawn and on level changes. Saving leaves out a full value, and loading relies on that by
 * filling the health when no value was read.
 */
#include "Game/EntityExtenders/Health.h"

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/BoundedMaximum.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/EntityExtenders/ValueChangedEventData.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Manager.h"

namespace Game {

namespace {

constexpr const char* HEALTH_SOURCE = "EntityExtenders/Health";
// Notification 53: the owner's level or statistics changed.
constexpr unsigned NC_LEVEL_CHANGED = 53;

string OwnerName(const xEntity::eEntity* owner) { return owner ? xEntity::Name(owner) : string(); }

}  // namespace

// The answer is never null: a missing extender ends in EMissingExtender.
Health* GetHealthExtender(const xEntity::eEntity* entity) {
    return RequireExtender<Health>(entity, HEALTH_SOURCE, 95, MissingExtenderText("Health"));
}

// Only tests that the slot of Building is filled, not the type of what is in it.
bool Health::IsBuilding() const { return HasExtenderSlot<Building>(Owner()); }

// Without a module the answer is false and max keeps the caller's value.
bool Health::ModuleMaxHealth(float& max) const {
    const RPGModule* module = RPGModule::Find(Owner());
    if (!module) return false;
    max = module->GetMaxHealth();
    return true;
}

void Health::Announce(float change) {
    eEvent(EV_HEALTH_CHANGED, new ValueChangedEventData(Owner(), change)).Send();
}

void Health::SetValue(float x) {
    if (Locked() || x == m_bounds.Value()) return;
    // The difference has to be taken before the new value overwrites the old one; going from 40 to
    // 25 announces -15.
    const float change = x - m_bounds.Value();
    m_bounds.SetValue(x);
    Announce(change);
}

// The sum is formed on a separate bounds object, so the stored value changes only through
// SetValue, with its lock test and event.
void Health::Add(float x) { SetValue((m_bounds + x).Value()); }

void Health::SetBounds(const Utility::ValueBounds<float>& b) {
    // The whole bounds are compared, so new limits around an unchanged value still send an event.
    if (Locked() || b == m_bounds) return;
    const float change = (b - m_bounds.Value()).Value();
    m_bounds = b;
    Announce(change);
}

void Health::SetMax(float x) {
    // The negated comparison also catches NaN, for which x > MIN_MAXIMUM is false.
    if (!(x > MIN_MAXIMUM))
        xDebug::Error(HEALTH_SOURCE, 260,
                      format("Max health for entity \"%1%\" not set. Check \"rpg_params.xml\" for errors.", OwnerName(Owner())));
    // A building's value is not scaled with its maximum. Other entities keep their share: 50 of
    // 100 becomes 100 of 200.
    if (IsBuilding()) {
        m_bounds.SetMax(x);
        return;
    }
    // Kept for the warning, since the call below works on the bounds themselves.
    const float oldMax = m_bounds.Max();
    if (!SetMaxKeepingShare(m_bounds, x))
        xDebug::Warning(0, HEALTH_SOURCE, __LINE__,
                        format("Max health for entity \"%1%\" was %2%: its health is not scaled to the new maximum",
                               OwnerName(Owner()), oldMax));
}

void Health::OnNotify(xEntity::eNotify& notify) {
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(NC_LEVEL_CHANGED);
            Notify(xEntity::NC_Spawn::ID);
            Notify(xEntity::NC_Dda::ID);
            break;
        case xEntity::NC_Spawn::ID:
            // A restored game's health is the saved one: scaling it to the same maximum again
            // (value / max * max) moves it by a rounding step, and the resumed game parts from
            // the one that went on.
            if (xScene::RestoringSavedGame()) break;
            [[fallthrough]];
        case NC_LEVEL_CHANGED: {
            float max = 0.0f;
            // Buildings are left out, and an entity without a module keeps the maximum it has.
            if (!IsBuilding() && ModuleMaxHealth(max)) SetMax(max);
            break;
        }
        default: break;
    }
}

void Health::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    float value = m_bounds.Value();
    if (Utility::DDAParamFloat("value", &value)) {
        const float v = Utility::DDAGetFloat();
        // The limits are widened first so that the entered value lies within them: entering 150
        // with a maximum of 100 raises the maximum to 150.
        if (v > m_bounds.Max()) m_bounds.SetMax(v);
        if (v < m_bounds.Min()) m_bounds.SetMin(v);
        SetValue(v);
    }
    float min = m_bounds.Min();
    if (Utility::DDAParamFloat("min", &min)) {
        const float v = Utility::DDAGetFloat();
        // A minimum above the maximum pushes the maximum up first, so the two never cross.
        if (v > m_bounds.Max()) m_bounds.SetMax(v);
        m_bounds.SetMin(v);
    }
    float max = m_bounds.Max();
    if (Utility::DDAParamFloat("max", &max)) {
        const float v = Utility::DDAGetFloat();
        // Likewise a maximum below the minimum pulls the minimum down first: with a minimum of 20,
        // entering 10 makes both 10.
        if (m_bounds.Min() > v) m_bounds.SetMin(v);
        SetMax(v);
    }
}

void Health::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    const Health* p = Utility::PrototypeAs<Health>(prototype);
    writer.begb("value_new");
    const float prototypeMax = p ? p->m_bounds.Max() : 0.0f;
    Utility::StoreIfDiffers(writer, "max", m_bounds.Max(), p ? &prototypeMax : nullptr);
    if (m_bounds.Min() > MIN_MAXIMUM) writer["min"] << m_bounds.Min() << xIo::xSdl::endl;
    // A value at its maximum is not written, and LoadIt restores it as full: 60 of 100 writes 60,
    // 100 of 100 writes nothing. The maximum goes first so that the value is read back under its
    // own limit.
    if (m_bounds.Value() < m_bounds.Max()) writer["current"] << m_bounds.Value() << xIo::xSdl::endl;
    writer.endbl();
    Utility::StoreIfDiffers(writer, "local_lock", *this, p, &Health::m_localLock);
    Utility::StoreIfDiffers(writer, "global_lock", *this, p, &Health::m_globalLock);
}

void Health::LoadValueNew(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        Utility::SdlBlockCursor cursor(item);
        float module = 0.0f;
        if (cursor.Accept("rpg_building")) {
            // The maximum must be set before the value, which is a share of it; without a module
            // the share is taken of the present maximum.
            if (ModuleMaxHealth(module)) m_bounds.SetMax(module);
            m_bounds.SetValue(BUILDING_START_SHARE * m_bounds.Max());
            m_valueRead = true;
        } else if (cursor.Accept("rpg_unit")) {
            if (ModuleMaxHealth(module)) m_bounds.SetMax(module);
            m_bounds.SetValue(m_bounds.Max());
            m_valueRead = true;
        } else if (cursor.Accept("max")) {
            // Reading only a maximum does not count as reading a value, so such a block ends with
            // full health.
            m_bounds.SetMax(Utility::ReadFiniteFloat(reader, "max"));
        } else if (cursor.Accept("min")) {
            m_bounds.SetMin(Utility::ReadFiniteFloat(reader, "min"));
        } else if (cursor.Accept("current")) {
            m_bounds.SetValue(Utility::ReadFiniteFloat(reader, "current"));
            m_valueRead = true;
        }
    });
}

void Health::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (it.First()) {
        // LoadIt runs once per step of the walk, so this member carries the knowledge between
        // calls: cleared at the first step, consulted at the last.
        m_valueRead = false;
    } else if (cursor.Accept("value")) {
        Utility::ValueBounds<float> bounds;
        bounds.Load(it.reader);
        // All three numbers are checked on a temporary before the extender's own bounds are
        // replaced.
        for (float v : {bounds.Value(), bounds.Min(), bounds.Max()}) Utility::RequireFinite(it.reader, "value", v);
        m_bounds = bounds;
        m_valueRead = true;
    } else if (cursor.Accept("local_lock")) {
        it.reader >> m_localLock;
    } else if (cursor.Accept("global_lock")) {
        it.reader >> m_globalLock;
    } else if (cursor.Accept("value_new")) {
        LoadValueNew(it.reader);
    } else if (it.Last() && !m_valueRead) {
        m_bounds.SetValue(m_bounds.Max());
    }
    xEntity::eExtender::LoadIt(it);
}

void Health::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const Health* p = Utility::PrototypeAs<Health>(prototype);
    // Taking over the prototype's bounds is what allows Store to leave out a maximum equal to the
    // prototype's.
    if (p && p != this) m_bounds = p->m_bounds;
}

}  // namespace Game
