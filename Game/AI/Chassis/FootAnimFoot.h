#pragma once
// Keeps a walk in step with the unit's animation machine: a move advances only while the machine
// is in its moving state ("MOVE_RESUME" seen and the state answers "move"), and a unit that stops
// is sent back to "idle" 300 ms later unless it starts again first.
#include <cstdint>

#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class IFootAnim {
public:
    virtual ~IFootAnim() = default;
    virtual void RequestMove() = 0;
    virtual void ScheduleIdle() = 0;
};

class FootAnimFoot : public IFootAnim {
public:
    static constexpr uint32_t IDLE_DELAY_MS = 300;

    void SetEntity(xEntity::eEntity* entity) { m_entity = entity; }
    // Asks for the move animation unless it already plays or is asked for.
    void RequestMove() override;
    // After a move that played: "idle" is due 300 ms from now.
    void ScheduleIdle() override;
    // Each quant before the paths run: sends a due "idle" and works out the synced flag.
    void Synchronise();
    // The machine's state notice: "MOVE_PAUSE" and "MOVE_RESUME" are remembered.
    void OnAnimEvent(const eTag& tag);
    bool IsMoveResumed() const;
    // As the last Synchronise left it: a walk a task starts before the mover's own quant (its
    // FindPath and Move) steps at once only when the machine was moving at the quant before.
    bool IsSynced() const { return m_synced; }
    // A saved unit's flag, as its last quant before the save left it.
    void SetSynced(bool synced) { m_synced = synced; }
    uint32_t IdleTime() const { return m_idleTime; }
    // The moment (game clock, ms) a saved unit's "idle" was due; 0 for none.
    void SetIdleTime(uint32_t moment) { m_idleTime = moment; }
    const eTag& LastEvent() const { return m_lastEvent; }
    void SetLastEvent(const eTag& tag) { m_lastEvent = tag; }

private:
    bool CurrentStateHasTag(const eTag& tag) const;
    bool LastRequestHasTag(const eTag& tag) const;
    void Request(const eTag& tag);

    bool m_synced = false;
    xEntity::eEntity* m_entity = nullptr;
    uint32_t m_idleTime = 0;
    eTag m_lastEvent;
};

}  // namespace Game::AI
