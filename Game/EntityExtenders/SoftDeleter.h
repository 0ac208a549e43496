#pragma once
// Fades an entity out over a given time and then deletes it (entity extender "SoftDeleter",
// created on demand). Trees, buildings, spawn effects and summoned creatures use it.
//
//     Game::SoftDeleter::ScheduleDelete(tree, 2.0f);          // fades for 2 s of game time, then gone
//     Game::SoftDeleter::ScheduleDeleteFlagged(unit, 1.0f);   // after 1 s: notification 75, no fade
//
// While it fades, the entity's opacity falls linearly from just under 1 to 0.01 (never lower) over
// the total time; at the deadline the entity is hidden and deleted. The flagged form neither
// fades nor deletes: at the deadline the entity is told notification 75 once, and the extender
// is idle again. Deadlines are moments of game time, so nothing moves while the game holds.
//
// Saved form, while a deletion is pending: {timetodelete <seconds left>} {total_time <seconds>},
// then {notify} for the flagged form. A saved block whose times are not finite, are negative or lie
// beyond the game clock's range is refused (EFormat naming the item).
#include <cstdint>

#include "Game/EntityExtenders/OpacitySource.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class SoftDeleter : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "SoftDeleter";
    // Told to the owner at the deadline of a flagged schedule.
    static constexpr unsigned NC_SOFT_DELETE_DUE = 75;
    // The shortest fade length (seconds): the default total time and the floor of the fade's divisor.
    static constexpr float MIN_TIME = 1.1920929e-7f;
    // The fade never goes below this opacity.
    static constexpr float MIN_OPACITY = 0.01f;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }

    // The entity's soft deleter, made by name when it has none, gets a new schedule of `seconds`
    // (replacing an earlier one). Nothing for null.
    static void ScheduleDelete(xEntity::eEntity* entity, float seconds);
    // The same, and at the deadline notification 75 instead of the fade and the deletion (the
    // flag stays for good).
    static void ScheduleDeleteFlagged(xEntity::eEntity* entity, float seconds);

    // The due moment (game-clock milliseconds; 0 when none), the fade's length and the flag.
    uint32_t Deadline() const { return m_deadline; }
    float TotalTime() const { return m_totalTime; }
    bool Flagged() const { return m_notify; }
    const OpacitySource& Fade() const { return m_fade; }

    void OnNotify(xEntity::eNotify& notify) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new SoftDeleter; }

private:
    static SoftDeleter* Obtain(xEntity::eEntity* entity);
    void Schedule(float seconds);
    // One quant: the fade, then the deadline.
    void Update();
    // Seconds until the deadline (negative once past).
    float Remaining() const;

    uint32_t m_deadline = 0;
    float m_totalTime = MIN_TIME;
    OpacitySource m_fade{1.0f};
    bool m_notify = false;
};

}  // namespace Game
