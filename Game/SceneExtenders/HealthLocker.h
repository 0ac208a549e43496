#pragma once
// The health locks of one entity, as the mission-script command "Health lock" and the health
// manager set them. A null entity, or one without health, is left alone.
namespace xEntity {
class eEntity;
}

namespace Game {

class HealthLocker {
public:
    static void LockLocal(const xEntity::eEntity* entity);
    static void UnlockLocal(const xEntity::eEntity* entity);
    static void LockGlobal(const xEntity::eEntity* entity);
    static void UnlockGlobal(const xEntity::eEntity* entity);
};

}  // namespace Game
