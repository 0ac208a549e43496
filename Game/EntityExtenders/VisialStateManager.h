#pragma once
// The visual state manager of an entity: the effects and animations a building shows as its health
// rises ("BUILDING") and falls ("BROKING"). No entity has one yet: Get answers null, and callers
// go on without it.
namespace xEntity {
class eEntity;
class eNotifyScript;
}  // namespace xEntity

namespace Game {

class VisialStateManager {
public:
    // The entity's manager, or null.
    static VisialStateManager* Get(const xEntity::eEntity*) { return nullptr; }

    // The health percent, rising, falling, or only to be remembered.
    void OnHealthRising(float) {}
    void OnHealthFalling(float) {}
    void RecordHealth(float) {}
    // Stops and unlinks the running effects that refer to the entity.
    void ReleaseLinksTo(const xEntity::eEntity*) {}
    void OnAnimationEnd(const xEntity::eNotifyScript&) {}
    bool RefersTo(const xEntity::eEntity*) const { return false; }
};

}  // namespace Game
