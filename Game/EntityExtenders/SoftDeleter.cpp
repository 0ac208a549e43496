/*
 * Runs a countdown on an entity that ends either in a fade and deletion or, when flagged, in a
 * single notification. The static Schedule functions find or create the extender and set
 * m_deadline, and the quant notification then drives Update until the deadline passes. A deadline
 * of 0 means idle, so every path that sets one from a period goes through DueAfter, which never
 * yields 0. Saves hold the seconds left, not the moment, and loading counts them from the clock at
 * that time.
 */
#include "Game/EntityExtenders/SoftDeleter.h"

#include <algorithm>
#include <cmath>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Utility/TimerPeriod.h"
#include "engine/core/QuantClock.h"
#include "engine/core/ToString.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

// Engine state bit: the entity's quant usage is left alone.
constexpr uint32_t STATE_KEEP_QUANT_USAGE = 0x100;

// The moment `seconds` of game time from now; false for a period no timer takes (reported unless
// quiet). The clock's 0 means "no deadline", so a deadline that falls on it is taken 1 ms later.
bool DueAfter(float seconds, bool quiet, uint32_t& due) {
    if (!Utility::TimerDue(eQuantImpl::current, seconds, SoftDeleter::NAME, quiet, due)) return false;
    if (due == 0) due = 1;
    return true;
}

// A stored time: finite, not negative, and within the game clock's reach; anything else refuses
// the saved block.
float ReadSeconds(xIo::xSdl::eReader& reader, const char* key) {
    float seconds = 0.0f;
    reader >> seconds;
    uint32_t due = 0;
    // Uses the same conversion as a live schedule, so a save can't bring in a time that Schedule
    // would refuse. Quiet, because Fail already reports it.
    if (!DueAfter(seconds, true, due))
        reader.Fail(string("\"") + SoftDeleter::NAME + "\": \"" + key +
                    "\" must be a time from 0 seconds that the game clock can reach, found " + ToString(seconds));
    return seconds;
}

}  // namespace

SoftDeleter* SoftDeleter::Obtain(xEntity::eEntity* entity) {
    if (!entity) return nullptr;
    if (SoftDeleter* own = FindExtender<SoftDeleter>(entity)) return own;
    return dynamic_cast<SoftDeleter*>(entity->ExtenderCreate(NAME));
}

// The flag is never cleared, so on an entity once scheduled with ScheduleDeleteFlagged this call
// also ends in the notification, with no fade or deletion.
void SoftDeleter::ScheduleDelete(xEntity::eEntity* entity, float seconds) {
    if (SoftDeleter* deleter = Obtain(entity)) deleter->Schedule(seconds);
}

void SoftDeleter::ScheduleDeleteFlagged(xEntity::eEntity* entity, float seconds) {
    if (SoftDeleter* deleter = Obtain(entity)) {
        deleter->Schedule(seconds);
        deleter->m_notify = true;
    }
}

void SoftDeleter::Schedule(float seconds) {
    uint32_t due = 0;
    // A refused period leaves an earlier schedule running unchanged.
    if (!DueAfter(seconds, false, due)) return;
    m_totalTime = seconds;
    m_deadline = due;
}

float SoftDeleter::Remaining() const {
    // The unsigned difference is read as signed so that a passed deadline comes out negative:
    // deadline 1000 at clock 1250 gives -250 ms, or -0.25 s. Without the cast it would be over
    // four million seconds.
    return static_cast<float>(static_cast<int32_t>(m_deadline - eQuantImpl::current)) * 0.001f;
}

void SoftDeleter::Update() {
    xEntity::eEntity* owner = Owner();
    if (!owner) return;
    if (!m_notify && m_deadline != 0) {
        m_fade.Attach(owner);
        // With a total of 2 s and 0.5 s left the fraction is 0.75 and the opacity 0.25. The floor
        // on the divisor keeps a total of 0 from dividing by zero.
        const float fraction = (m_totalTime - Remaining()) / std::max(m_totalTime, MIN_TIME);
        const float opacity = std::max(1.0f - std::max(fraction, MIN_TIME), MIN_OPACITY);
        // Apply runs only on a change. The first quant always has one, since the floor on the
        // fraction puts the opacity just under the initial 1.
        if (opacity != m_fade.opacity) {
            m_fade.opacity = opacity;
            m_fade.Apply();
        }
    }
    if (m_deadline != 0 && eQuantImpl::current >= m_deadline) {
        // Cleared before anything is sent, so the event fires once and a handler that schedules
        // again during the notification keeps its new deadline.
        m_deadline = 0;
        if (m_notify) {
            xEntity::eNotify(NC_SOFT_DELETE_DUE).Send(owner);
        } else {
            owner->Visible(false);
            xEntity::Delete(owner, xEntity::DM_DEFAULT);
        }
    }
}

void SoftDeleter::OnNotify(xEntity::eNotify& notify) {
    switch (notify.Code()) {
        case xEntity::NC_Quant::ID: Update(); break;
        case xEntity::NC_Attach::ID: Notify(xEntity::NC_Quant::ID, 0); break;
        case xEntity::NC_AfterAttach::ID:
            if (Owner() && !(Owner()->State() & STATE_KEEP_QUANT_USAGE)) Owner()->UpdateQuantUsage();
            break;
        default: break;
    }
}

void SoftDeleter::Store(xIo::xSdl::eWriter& writer, const eResource*) {
    if (m_deadline != 0) {
        const float remaining = Remaining();
        if (remaining > MIN_TIME) {
            writer["timetodelete"] << remaining << xIo::xSdl::endl;
            writer["total_time"] << m_totalTime << xIo::xSdl::endl;
        }
    }
    // Written even with no deadline pending, because the flag also decides how later schedules
    // end.
    if (m_notify) writer["notify"] << xIo::xSdl::endl;
}

void SoftDeleter::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    // ReadSeconds has already refused any time that DueAfter can't turn into a deadline, so the
    // second conversion's result needs no check.
    if (cursor.Accept("timetodelete"))
        DueAfter(ReadSeconds(it.reader, "timetodelete"), true, m_deadline);
    else if (cursor.Accept("total_time"))
        m_totalTime = ReadSeconds(it.reader, "total_time");
    else if (cursor.Accept("notify"))
        m_notify = true;
}

void SoftDeleter::MakeInstance(const eResource* prototype, unsigned long) {
    const auto* source = dynamic_cast<const SoftDeleter*>(prototype);
    // Only a deadline already reached is taken over; it stays due.
    if (!source || source == this || source->m_deadline == 0 || eQuantImpl::current < source->m_deadline) return;
    // The flag and the fade length are not copied. A fresh copy therefore has the tiny default
    // length, drops to the lowest opacity and is deleted in its first Update.
    m_deadline = source->m_deadline;
}

}  // namespace Game
