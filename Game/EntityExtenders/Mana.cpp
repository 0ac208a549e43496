/*
 * Holds a unit's mana between bounds and keeps its maximum in step with the unit's statistics.
 * Changes arrive through the setters, through notifications, through the parameter page and from
 * loaded data, and they all end in the one bounds object. SetValue and SetBounds announce a change
 * with an event, while SetMax and Regenerate work silently, so a listener to the event does not
 * hear of refilling or of a new maximum.
 */
#include "Game/EntityExtenders/Mana.h"

#include "Game/EntityExtenders/BoundedMaximum.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/EntityExtenders/ValueChangedEventData.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/QuantClock.h"
#include "engine/dda/ValueInfo.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {

constexpr const char* SOURCE = "EntityExtenders/Mana";
// Has to stay equal to Level::NC_LEVEL_CHANGED, or a new level would no longer refresh the
// maximum.
constexpr unsigned MANA_NC_LEVEL_CHANGED = 53;
// The page's parameters carry the engine hint of bit 4.
const xDda::eValueInfo PARAM_INFO = xDda::eValueInfo::WithFlag(4, true);

}  // namespace

Mana* Mana::Find(const xEntity::eEntity* entity) { return xEntity::Extender<Mana>(entity); }

void Mana::SetValue(float x) {
    if (x == m_bounds.Value()) return;
    // Taken before the write, and from the value asked for rather than the one stored: at 90 of
    // 100, a request for 150 stores 100 and announces 60.
    const float change = x - m_bounds.Value();
    m_bounds.SetValue(x);
    eEvent(EV_MANA_CHANGED, new ValueChangedEventData(Owner(), change)).Send();
}

void Mana::SetMax(float x) {
    // Read first because the warning names the old maximum after the call may have replaced it.
    // Normally the share is kept: 30 of 100 becomes 60 of 200.
    const float oldMax = m_bounds.Max();
    if (!SetMaxKeepingShare(m_bounds, x))
        xDebug::Warning(0, SOURCE, __LINE__,
                        format("Max mana for entity \"%1%\" was %2%: its mana is not scaled to the new maximum",
                               Owner() ? xEntity::Name(Owner()) : string(), oldMax));
}

void Mana::SetBounds(const Utility::ValueBounds<float>& b) {
    if (b == m_bounds) return;
    // Worked out before the assignment because it needs the old value. Going from 30 to 80 within
    // 0 to 100 announces 50; bounds that change around an equal value send nothing.
    const float change = (b - m_bounds.Value()).Value();
    m_bounds = b;
    if (change != 0.0f) eEvent(EV_MANA_CHANGED, new ValueChangedEventData(Owner(), change)).Send();
}

void Mana::Regenerate() {
    const xScene::eScene* scene = xScene::eScene::the;
    // Written as a negated "less than" so that a full unit, or a comparison with a value that is
    // not a number, stops here.
    if (!scene || !scene->GameMode() || !(m_bounds.Value() < m_bounds.Max())) return;
    // Adds to the bounds directly instead of calling SetValue, which would send an event at every
    // quant. A quant of 0.05 seconds adds 0.05 points.
    m_bounds += REGENERATION * eQuantImpl::delta;
}

void Mana::OnNotify(xEntity::eNotify& notify) {
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            // The codes asked for here match the cases below; a new case needs its own request as
            // well.
            Notify(NC_SET_MAX_MANA);
            Notify(xEntity::NC_Spawn::ID);
            Notify(MANA_NC_LEVEL_CHANGED);
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Quant::ID);
            break;
        case xEntity::NC_Spawn::ID:
            // A restored game's mana is the saved one: the maximum then was not always what the
            // stats give now (a stat bonus changes it only through a new maximum).
            if (xScene::RestoringSavedGame()) break;
            // A newly spawned unit takes its maximum from the module just as it does after a level
            // change.
            [[fallthrough]];
        case MANA_NC_LEVEL_CHANGED:
            if (const RPGModule* module = RPGModule::Find(Owner())) SetMax(module->GetMaxMana());
            break;
        case NC_SET_MAX_MANA:
            // The cast guards against a notification that carries this code but is of another
            // type; such a one is ignored.
            if (const auto* set = dynamic_cast<const MaxManaNotify*>(&notify)) SetMax(set->maxMana);
            break;
        case xEntity::NC_Quant::ID: Regenerate(); break;
        default: break;
    }
}

void Mana::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    float value = m_bounds.Value();
    if (Utility::DDAParamFloat("value", &value, PARAM_INFO)) {
        const float v = Utility::DDAGetFloat();
        // The bounds are widened first, or the value would be cut to them: with a maximum of 100,
        // entering 150 raises the maximum to 150 and then stores 150. The share is not kept here,
        // since the value itself is being set.
        if (v > m_bounds.Max()) m_bounds.SetMax(v);
        if (v < m_bounds.Min()) m_bounds.SetMin(v);
        SetValue(v);
    }
    float min = m_bounds.Min();
    if (Utility::DDAParamFloat("min", &min, PARAM_INFO)) {
        const float v = Utility::DDAGetFloat();
        // Raising the maximum first keeps the minimum from ever standing above it; the "max"
        // parameter below does the same the other way round.
        if (v > m_bounds.Max()) m_bounds.SetMax(v);
        m_bounds.SetMin(v);
    }
    float max = m_bounds.Max();
    if (Utility::DDAParamFloat("max", &max, PARAM_INFO)) {
        const float v = Utility::DDAGetFloat();
        if (m_bounds.Min() > v) m_bounds.SetMin(v);
        SetMax(v);
    }
}

void Mana::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    writer.begb("value");
    m_bounds.Save(writer);
    writer.endbl();
}

void Mana::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("value")) {
        Utility::ValueBounds<float> bounds;
        bounds.Load(it.reader);
        // The numbers are checked in a local copy, so the unit's own bounds are replaced only
        // after all three have passed.
        for (float v : {bounds.Value(), bounds.Min(), bounds.Max()}) Utility::RequireFinite(it.reader, "value", v);
        m_bounds = bounds;
    }
    xEntity::eExtender::LoadIt(it);
}

void Mana::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const Mana* p = Utility::PrototypeAs<Mana>(prototype);
    if (p && p != this) m_bounds = p->m_bounds;
}

}  // namespace Game
