/*
 * Keeps a newly spawned entity hidden for a delay and then raises its opacity a little each quant.
 * Attaching subscribes to the spawn, quant and parameter notifications; the spawn hides the owner
 * and starts m_timer, and each quant runs Fade. m_isSpawn records that the delay is over and
 * m_visibility how far the fade has come. Both are saved with the timer, so a loaded entity
 * carries on from the same point. When the fade is done, quanta are switched off and m_time is
 * negative.
 */
#include "Game/EntityExtenders/SmartSpawn.h"

#include <algorithm>

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Utility/SdlNumbers.h"
#include "Game/Utility/TimerPeriod.h"
#include "engine/core/Debug.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/QuantTimerIO.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Manager.h"

namespace Game {

namespace {

constexpr const char* SMART_SPAWN_SOURCE = "EntityExtenders/SmartSpawn";

// A page parameter that takes a value of at least 0 and refuses a negative one with a warning.
void NonNegativeParam(const char* name, float& field, int line) {
    // The parameter works on a copy, so the field changes only after the check. A NaN fails the
    // comparison too and is refused like a negative value.
    float shown = field;
    if (!Utility::DDAParamFloat(name, &shown)) return;
    const float v = Utility::DDAGetFloat();
    if (v >= 0.0f)
        field = v;
    else
        xDebug::Warning(0, SMART_SPAWN_SOURCE, line, std::string("Invalid value, uses: (") + name + " >= 0.0f).");
}

}  // namespace

// Only the times and the timer change. m_visibility and m_isSpawn keep their values, so an entity
// already fading goes on from its present opacity at the new pace. A negative time is accepted
// here and means no gradual fade.
bool SmartSpawn::SetSpawnTime(xEntity::eEntity* entity, float time, float delay) {
    SmartSpawn* spawn = FindExtender<SmartSpawn>(entity);
    if (!spawn) return false;
    spawn->m_time = time;
    spawn->m_delay = delay;
    spawn->StartDelay();
    return true;
}

void SmartSpawn::StartDelay() {
    uint32_t due = 0;
    // On a refused delay m_timer is left as it was.
    if (!Utility::TimerDue(eQuantImpl::current, m_delay, NAME, false, due)) return;
    // The clock's 0 means "not running": a delay ending on it ends a millisecond later.
    m_timer.SetDue(due == 0 ? 1 : due);
}

void SmartSpawn::Fade() {
    if (m_timer.Expired()) {
        // The end of the delay is handled once; from here on m_isSpawn keeps the fade going
        // without the timer.
        m_timer.Stop();
        m_isSpawn = true;
    }
    if (!m_isSpawn) return;
    if (m_visibility < 1.0f) {
        if (m_time >= 0.0f) {
            // Each quant adds its share of the fade time: with m_time 5 and a delta of 0.1 s the
            // step is 0.02, so about 50 quanta reach 1. A time of 0 is split off to avoid dividing
            // by zero and gives 1 at once.
            m_visibility = m_time > 0.0f ? std::min(m_visibility + eQuantImpl::delta / m_time, 1.0f) : 1.0f;
        } else {
            m_visibility = 1.0f;
            NotifyEnable(xEntity::NC_Quant::ID, false);
        }
    } else {
        // Reached on the quant after opacity 1. The negative time marks the fade as finished,
        // which the spawn branch of OnNotify tests after a load to keep quanta off.
        m_time = -1.0f;
        NotifyEnable(xEntity::NC_Quant::ID, false);
    }
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    m_shown.Attach(owner);
    m_shown.opacity = m_visibility;
    m_shown.Apply();
    // The owner stays hidden until it is more than a tenth opaque: with m_time 5 that is roughly
    // the first half second of the fade.
    if (m_visibility > 0.1f) owner->Visible(true);
}

void SmartSpawn::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID, 0);
            Notify(xEntity::NC_Spawn::ID, 0);
            Notify(xEntity::NC_Quant::ID, 0);
            break;
        case xEntity::NC_Spawn::ID:
            // A saved game's entity whose delay had ended is as it was saved: seen as it was, its
            // fade going on, and once opaque no longer faded (no delay starts again).
            if (xScene::RestoringSavedGame() && m_isSpawn) {
                if (m_visibility >= 1.0f && m_time < 0.0f) NotifyEnable(xEntity::NC_Quant::ID, false);
                m_shown.Attach(Owner());
                m_shown.opacity = m_visibility;
                m_shown.Apply();
                break;
            }
            if (Owner()) Owner()->Visible(false);
            // A timer that already runs, such as one read from a save in the middle of the delay,
            // keeps its due moment instead of starting over.
            if (!m_timer.Running()) StartDelay();
            break;
        case xEntity::NC_Quant::ID: Fade(); break;
        default: break;
    }
}

void SmartSpawn::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    NonNegativeParam("time", m_time, 71);
    NonNegativeParam("delay", m_delay, 82);
}

void SmartSpawn::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    writer["time"] << m_time << xIo::xSdl::endl;
    writer["delay"] << m_delay << xIo::xSdl::endl;
    writer["visibility"] << m_visibility << xIo::xSdl::endl;
    writer["timer"] << m_timer << xIo::xSdl::endl;
    writer["is_spawn"] << m_isSpawn << xIo::xSdl::endl;
}

void SmartSpawn::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("time"))
        m_time = Utility::ReadFiniteFloat(it.reader, "time");
    else if (cursor.Accept("delay"))
        m_delay = Utility::ReadFiniteFloat(it.reader, "delay");
    else if (cursor.Accept("visibility"))
        m_visibility = Utility::ReadFiniteFloat(it.reader, "visibility");
    else if (cursor.Accept("timer"))
        it.reader >> m_timer;
    else if (cursor.Accept("is_spawn"))
        it.reader >> m_isSpawn;
    // The base class gets the iterator whichever key matched; Accept has by then marked a matched
    // item as consumed.
    xEntity::eExtender::LoadIt(it);
}

void SmartSpawn::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const auto* source = dynamic_cast<const SmartSpawn*>(prototype);
    // The cast gives null for a null prototype or one of another type, and the defaults then stay.
    // m_shown is not copied, because an opacity share belongs to one owner; Fade or the spawn
    // branch attaches it.
    if (!source || source == this) return;
    m_time = source->m_time;
    m_delay = source->m_delay;
    m_visibility = source->m_visibility;
    m_timer = source->m_timer;
    m_isSpawn = source->m_isSpawn;
}

}  // namespace Game
