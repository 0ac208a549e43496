/*
 * Counts the tasks a unit finishes under its current motive, raises that motive's value and turns
 * the unit to the other motive once the value is full. TaskFinished and CompleteMotive end in
 * UpdateMotives when they take effect, and the Quant notification runs the same rule, so values
 * set by the editor page or a load are acted on too. The settings and progress are parallel arrays
 * indexed by motive, so an index must be 0 or 1. A motive that does not refresh still counts tasks
 * but neither rises nor triggers a switch.
 */
#include "Game/AI/Motivation/Motivator.h"

#include <functional>

#include "Game/Death/Death.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Units/UnitControl.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/Debug.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"

namespace Game::AI {

namespace {

constexpr const char* SOURCE = "ai/motivation/Motivator";

// Visits the entries of a block named by motive; "safety" (older definitions) and other names are
// passed over.
void ForEachMotiveEntry(xIo::xSdl::eReader& reader, const std::function<void(int)>& read) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const MotiveType motive = MotiveByName(item.Token());
        if (motive == MOTIVE_NONE) return;
        // Marked only after the name is recognised, so an entry passed over above is left
        // unconsumed.
        item.consumed = 1;
        read(motive);
    });
}

int ReadMotiveName(xIo::xSdl::eReader& reader) {
    const MotiveType motive = MotiveByName(reader.GetString());
    return motive == MOTIVE_NONE ? MOTIVE_NONE : motive;
}

}  // namespace

Motivator::Motivator() {
    // Both motives start empty in the range 0 to 100, so a new unit needs finished tasks before
    // its first switch.
    for (auto& source : m_sources) source = Utility::ValueBounds<float>(0.0f, 0.0f, FULL, true, true);
}

Motivator* Motivator::Find(const xEntity::eEntity* entity) { return FindExtender<Motivator>(entity); }

int Motivator::GetCurrentMotive(const xEntity::eEntity* entity) {
    const Motivator* motivator = Find(entity);
    return motivator ? motivator->m_current : MOTIVE_WORK;
}

void Motivator::OnTaskFinished(const xEntity::eEntity* entity) {
    if (Motivator* motivator = Find(entity)) motivator->TaskFinished();
}

bool Motivator::SetChangeFactor(int motive, float factor) {
    // Written as a negated test so that NaN is refused as well: NaN >= 0 is false. Zero is
    // accepted and stops the motive from rising.
    if (!(factor >= 0.0f)) {
        xDebug::Warning(1, SOURCE, 410, "Invalid value, uses: (factor >= 0.0f)");
        return false;
    }
    m_changeFactors[motive] = factor;
    return true;
}

void Motivator::TaskFinished() {
    // The index is checked before it reaches the arrays, which have room for work and relaxation
    // only.
    const int m = m_current;
    if (m != MOTIVE_WORK && m != MOTIVE_RELAXATION) {
        xDebug::Error(SOURCE, 120, "Udefined type <MotiveType>.");
        return;
    }
    if (m_maxTasks[m] <= 0) return;
    // Counted even when the motive does not refresh. The counter is not what triggers the switch,
    // only the value is: with max tasks 6 and factor 1 it reaches 7 before it is reset.
    ++m_taskCounters[m];
    if (m_refresh[m]) {
        // With max tasks 4 and factor 2 a task adds 25 x 2 = 50, so two tasks fill the motive. The
        // division stays first, because another order can round differently in 32-bit floats and
        // shift the switch by a task.
        const float rise = (FULL / static_cast<float>(m_maxTasks[m])) * m_changeFactors[m];
        m_sources[m] = m_sources[m].Plus(rise);
    }
    // Comes last, so the task that fills the motive belongs to the round being closed and the next
    // round starts with counter 0.
    UpdateMotives();
}

void Motivator::CompleteMotive(int motive) {
    if (motive != MOTIVE_WORK && motive != MOTIVE_RELAXATION) {
        xDebug::Error(SOURCE, 150, "Udefined type <MotiveType>.");
        return;
    }
    if (m_maxTasks[motive] < 1) return;
    m_taskCounters[motive] = m_maxTasks[motive];
    // The change factor scales this rise too: from 0, factor 1 gives 100 and the unit switches,
    // while factor 0.5 gives 50 and it does not.
    if (m_refresh[motive]) m_sources[motive] = m_sources[motive].Plus(m_changeFactors[motive] * FULL);
    UpdateMotives();
}

// The current motive is not consulted: if relaxation is full while the unit works, relaxation is
// emptied and the unit goes on working. With both full, the pass for work selects relaxation and
// the pass for relaxation then selects work, so the loop order decides the outcome. Each value is
// compared with its own maximum, since a loaded block can bring other bounds.
void Motivator::UpdateMotives() {
    for (int motive = 0; motive < MOTIVE_COUNT; ++motive)
        if (m_refresh[motive] && m_sources[motive].Value() >= m_sources[motive].Max()) Switch(motive);
}

// Takes the motive that was filled, not the one to turn to. Counter and value are reset together
// so that the next round under this motive starts from nothing.
void Motivator::Switch(int motive) {
    m_taskCounters[motive] = 0;
    m_sources[motive].SetValue(0.0f);
    m_current = motive == MOTIVE_WORK ? MOTIVE_RELAXATION : MOTIVE_WORK;
}

void Motivator::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::ID) {
        // The subscriptions are made on attachment; without them neither the editor page nor the
        // regular check below would be told.
        Notify(xEntity::NC_Dda::ID);
        NotifyFirst(xEntity::NC_Quant::ID);
    } else if (notify.Code() == xEntity::NC_Quant::ID) {
        // Repeats the rule without a finished task, for values changed by other means. A dead
        // unit, a missing scene or a scene outside game mode leaves the motives as they are.
        if (Death::IsEntityAlive(Owner()) && xScene::eScene::the && xScene::eScene::the->GameMode()) UpdateMotives();
    }
}

// --- the editor page (edits are refused in a multiplayer game: every peer decides alike) -----------------------------------------------------------------------------

void Motivator::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    if (xDda::SublevelBegin("Max tasks")) {
        // The edit permission is asked only after a field reports an entry, so merely showing the
        // page does not ask for it. The same order holds for the other editable blocks.
        for (int m = 0; m < MOTIVE_COUNT; ++m)
            if (int count = m_maxTasks[m]; Utility::DDAParamInt(MotiveName(m), &count) && UnitPageEditAllowed(Owner(), "Max tasks")) {
                Utility::DDAReadInt(&count);
                m_maxTasks[m] = count;
            }
        xDda::SublevelEnd();
    }
    if (xDda::SublevelBegin("Task counters")) {
        // Shown only: an entered count is not taken.
        for (int m = 0; m < MOTIVE_COUNT; ++m)
            if (int count = m_taskCounters[m]; Utility::DDAParamInt(MotiveName(m), &count)) Utility::DDAReadInt(&count);
        xDda::SublevelEnd();
    }
    if (xDda::SublevelBegin("Motives")) {
        for (int m = 0; m < MOTIVE_COUNT; ++m)
            if (float value = m_sources[m].Value(); Utility::DDAParamFloat(MotiveName(m), &value) && UnitPageEditAllowed(Owner(), "Motives")) {
                Utility::DDAReadFloat(&value);
                // No switch happens here: an entered 100 takes effect at the next check in
                // UpdateMotives.
                m_sources[m].SetValue(value);
            }
        xDda::SublevelEnd();
    }
    if (xDda::SublevelBegin("Refresh")) {
        for (int m = 0; m < MOTIVE_COUNT; ++m)
            if (bool on = m_refresh[m]; Utility::DDAParamBool(MotiveName(m), &on) && UnitPageEditAllowed(Owner(), "Refresh")) {
                Utility::DDAReadBool(&on);
                m_refresh[m] = on;
            }
        xDda::SublevelEnd();
    }
    if (xDda::SublevelBegin("Change factors")) {
        for (int m = 0; m < MOTIVE_COUNT; ++m)
            if (float factor = m_changeFactors[m]; Utility::DDAParamFloat(MotiveName(m), &factor) && UnitPageEditAllowed(Owner(), "Change factors")) {
                Utility::DDAReadFloat(&factor);
                // Goes through the setter, so an entered negative factor is refused and the old
                // one stays.
                SetChangeFactor(m, factor);
            }
        xDda::SublevelEnd();
    }
}

// --- saved state ---------------------------------------------------------------------------------

void Motivator::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    // Writes the state that changes in play. max_tasks is not among the keys: it belongs to the
    // definition and reaches an instance through MakeInstance.
    xEntity::eExtender::Store(writer, prototype);
    if (m_current == MOTIVE_WORK || m_current == MOTIVE_RELAXATION)
        writer["current_motive"] << MotiveName(m_current) << xIo::xSdl::endl;
    // A motive outside the two has no name to write. A new unit has no previous motive, so this
    // line is then left out.
    if (m_previous == MOTIVE_WORK || m_previous == MOTIVE_RELAXATION)
        writer["previous_motive"] << MotiveName(m_previous) << xIo::xSdl::endl;
    writer.begb("task_counters");
    for (int m = 0; m < MOTIVE_COUNT; ++m) writer[MotiveName(m)] << static_cast<int>(m_taskCounters[m]) << xIo::xSdl::endl;
    writer.endbl();
    writer.begb("source_motives");
    for (int m = 0; m < MOTIVE_COUNT; ++m) {
        writer.begb(MotiveName(m));
        m_sources[m].Save(writer);
        writer.endbl();
    }
    writer.endbl();
    // An entry here is a bare name without a value. The block is written even when it is empty,
    // because its absence would leave the flags unchanged on loading, and they start as true.
    writer.begb("update_motives");
    for (int m = 0; m < MOTIVE_COUNT; ++m)
        if (m_refresh[m]) writer[MotiveName(m)] << xIo::xSdl::endl;
    writer.endbl();
    writer.begb("change_factors");
    for (int m = 0; m < MOTIVE_COUNT; ++m) writer[MotiveName(m)] << m_changeFactors[m] << xIo::xSdl::endl;
    writer.endbl();
}

void Motivator::LoadIt(xIo::xSdl::eReaderIterator& it) {
    // Handles one key per call, so keys may come in any order and a missing one leaves its field
    // as it was.
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    if (cursor.Accept("current_motive")) {
        // An unknown name keeps the motive already set, since the current motive must be a valid
        // array index. The previous motive below may become none instead.
        if (const int motive = ReadMotiveName(reader); motive != MOTIVE_NONE) m_current = motive;
    } else if (cursor.Accept("previous_motive")) {
        m_previous = ReadMotiveName(reader);
    } else if (cursor.Accept("max_tasks")) {
        ForEachMotiveEntry(reader, [&](int m) { reader >> m_maxTasks[m]; });
    } else if (cursor.Accept("task_counters")) {
        ForEachMotiveEntry(reader, [&](int m) { reader >> m_taskCounters[m]; });
    } else if (cursor.Accept("source_motives")) {
        ForEachMotiveEntry(reader, [&](int m) {
            // Read into a local and checked before it is stored. A NaN value would fail the >=
            // test in UpdateMotives, and the motive would not switch.
            Utility::ValueBounds<float> read;
            read.Load(reader);
            Utility::RequireFinite(reader, "source_motives", read.Value());
            Utility::RequireFinite(reader, "source_motives", read.Min());
            Utility::RequireFinite(reader, "source_motives", read.Max());
            m_sources[m] = read;
        });
    } else if (cursor.Accept("update_motives")) {
        // The block names every refreshing motive, so a motive it leaves out stops refreshing.
        bool named[MOTIVE_COUNT] = {false, false};
        // Collected first and applied after the whole block: {update_motives {work}} turns work on
        // and relaxation off.
        ForEachMotiveEntry(reader, [&](int m) { named[m] = true; });
        for (int m = 0; m < MOTIVE_COUNT; ++m) m_refresh[m] = named[m];
    } else if (cursor.Accept("change_factors")) {
        ForEachMotiveEntry(reader, [&](int m) {
            const float factor = Utility::ReadFiniteFloat(reader, "change_factors");
            // Stricter than SetChangeFactor, which warns and keeps the old factor: here a negative
            // number is a data error.
            if (factor < 0.0f) reader.Fail("\"change_factors\" must not be negative");
            m_changeFactors[m] = factor;
        });
    }
    xEntity::eExtender::LoadIt(it);
}

void Motivator::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const Motivator* source = Utility::PrototypeAs<Motivator>(prototype);
    // Nothing to copy when the prototype is not a motivator or is this object itself.
    if (!source || source == this) return;
    m_current = source->m_current;
    m_previous = source->m_previous;
    for (int m = 0; m < MOTIVE_COUNT; ++m) {
        // Limits and progress are both copied, so an instance starts with the counters and values
        // its prototype holds.
        m_maxTasks[m] = source->m_maxTasks[m];
        m_taskCounters[m] = source->m_taskCounters[m];
        m_sources[m] = source->m_sources[m];
        m_refresh[m] = source->m_refresh[m];
        m_changeFactors[m] = source->m_changeFactors[m];
    }
}

}  // namespace Game::AI
