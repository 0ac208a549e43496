#pragma once
// The mover of a unit (Game::AI::eIMover): the extender that walks it over the path network. So
// far the enabled flag that entering and leaving buildings switch; the movement itself, its
// placement of spawned units and its registered classes come with the unit AI's movement.
//
// Mover classes derive from it and share its slot.
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class eIMover : public xEntity::eExtender {
public:
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

private:
    bool m_enabled = true;
};

// The entity's mover, or null.
eIMover* FindMover(const xEntity::eEntity* entity);
// Switch the entity's mover on or off; nothing for null or an entity without one.
void EnableMover(const xEntity::eEntity* entity);
void DisableMover(const xEntity::eEntity* entity);

}  // namespace Game::AI
