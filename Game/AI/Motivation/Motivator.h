#pragma once
// A unit's two motives, "work" and "relaxation" (entity extender "motivator"). Each motive has a
// value from 0 to 100 that rises as the unit finishes tasks under it; when the current motive's
// value reaches its maximum, the value starts again from 0 and the unit switches to the other
// motive. The behaviour asks for the current motive before each choice of a task.
//
// A rise is 100 / max tasks x change factor, in 32-bit floating point as peers add it: with max
// tasks 6, six rises of 16.666666 give 99.99999, so the seventh task fills the motive. Max tasks 0
// or less: finished tasks never move that motive.
//
// Definition keys: {max_tasks {work 4} {relaxation 2}}, and those of the saved form. An entry
// "safety" in any block is read and ignored (older definitions).
// Saved form (every key always, each block listing "work" then "relaxation"):
//     {current_motive "work"} {previous_motive "relaxation"}      each only when 0 or 1
//     {task_counters {work 1} {relaxation 0}}
//     {source_motives {work {value 25.0} ...} {relaxation {...}}}  (Utility::ValueBounds blocks)
//     {update_motives {work} {relaxation}}                          the motives that refresh
//     {change_factors {work 1.0} {relaxation 1.0}}
// The update_motives block names every refreshing motive: a motive it leaves out does not refresh.
#include <cstdint>

#include "Game/AI/Motivation/MotiveType.h"
#include "Game/Utility/ValueBounds.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace Game::AI {

class Motivator : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "motivator";
    static constexpr float FULL = 100.0f;

    Motivator();

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new Motivator; }

    // The entity's motivator, or null.
    static Motivator* Find(const xEntity::eEntity* entity);
    // The current motive of the entity's motivator; work without one.
    static int GetCurrentMotive(const xEntity::eEntity* entity);
    // A task that counts finished under the current motive; nothing without a motivator.
    static void OnTaskFinished(const xEntity::eEntity* entity);

    int CurrentMotive() const { return m_current; }
    int PreviousMotive() const { return m_previous; }
    int32_t MaxTasks(int motive) const { return m_maxTasks[motive]; }
    int32_t TaskCounter(int motive) const { return m_taskCounters[motive]; }
    const Utility::ValueBounds<float>& Source(int motive) const { return m_sources[motive]; }
    bool Refresh(int motive) const { return m_refresh[motive]; }
    float ChangeFactor(int motive) const { return m_changeFactors[motive]; }

    void SetMaxTasks(int motive, int32_t count) { m_maxTasks[motive] = count; }
    void SetRefresh(bool on) { m_refresh[0] = m_refresh[1] = on; }
    void SetRefresh(int motive, bool on) { m_refresh[motive] = on; }
    // A negative factor is refused with a warning; the old one stays.
    bool SetChangeFactor(int motive, float factor);

    // A finished task: its counter and (when refreshing) its value rise, then the switch rule.
    void TaskFinished();
    // Fills the motive at once (a stay in a shelter is over); nothing with max tasks 0 or less.
    void CompleteMotive(int motive);
    // The switch rule: each refreshing motive whose value has reached its maximum is emptied and
    // the unit turns to the other one (both full: both emptied, the unit works).
    void UpdateMotives();

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    void Switch(int motive);

    int m_current = MOTIVE_WORK;
    int m_previous = MOTIVE_NONE;
    int32_t m_maxTasks[MOTIVE_COUNT] = {0, 0};
    int32_t m_taskCounters[MOTIVE_COUNT] = {0, 0};
    Utility::ValueBounds<float> m_sources[MOTIVE_COUNT];
    bool m_refresh[MOTIVE_COUNT] = {true, true};
    float m_changeFactors[MOTIVE_COUNT] = {1.0f, 1.0f};
};

}  // namespace Game::AI
