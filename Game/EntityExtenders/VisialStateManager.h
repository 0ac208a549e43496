#pragma once
// The visual state manager of a building (entity extender "visialstatemanager"): turns what happens
// to the building into the visuals its definition lists. It keeps three state tags - the main
// state ("BUILDING", "BROKING", "IDLE"), the occupancy ("PEOPLE_INSIDE", "NO_PEOPLE_INSIDE") and a
// one-shot hero event ("ENTERING_HERO", "EXITING_HERO" or none) - and each quant stops the visuals
// whose tags no longer match and starts those that match newly (VisualDesc.h), on the pieces linked
// below the building once they are built.
//
//     if (auto* manager = Game::VisialStateManager::Get(building)) manager->SetBrokingHealth(40.0f);
//
// The building extender reports health (a report at or above "idlehealth" falls back to "IDLE"
// "idledelay" seconds later), the home reports heroes in and out. Nothing is saved: after a load
// the states start from the defaults. Start delays draw from the synchronised generator.
#include <string>
#include <vector>

#include "Game/EntityExtenders/VisualDesc.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class VisialStateManager : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "visialstatemanager";
    using TagList = StackArray<eTag, 4>;

    // The state tags, made when first asked (RegisterEntityExtenders asks at load time).
    static const eTag& BUILDING();
    static const eTag& BROKING();
    static const eTag& ENTERING_HERO();
    static const eTag& EXITING_HERO();
    static const eTag& IDLE();
    static const eTag& PEOPLE_INSIDE();
    static const eTag& NO_PEOPLE_INSIDE();
    static void CreateStateTags();

    struct ActiveVisual {
        enum Status : int { READY = 0, WAITING_PIECE = 1, WAITING_DELAY = 2, RUNNING = 3 };
        ActiveVisual();
        const VisualDesc* desc = nullptr;
        uint32_t startAt = 0;
        int status = READY;
        eSoftLink<xEntity::eEntity> spawned;
        eSoftLink<xEntity::eEntity> target;
        int32_t notifyId = -1;
    };

    VisialStateManager();

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 8; }

    // The entity's manager, or null.
    static VisialStateManager* Get(const xEntity::eEntity* entity);

    // The number of people inside after a hero came in / went out.
    void OnHeroEntered(int count);
    void OnHeroExited(int count);
    // The building's health (percent, or -1 for no structure): remembered; a report at or above
    // idleHealth schedules the fall-back to "IDLE".
    void SetHealth(float health);
    // Rising / falling health: "BUILDING" / "BROKING", then SetHealth.
    void SetBuildingHealth(float health);
    void SetBrokingHealth(float health);
    // The entity came off the building: visuals bound to it stop (detachoff) and wait for a piece
    // again (looped) or go.
    void ReleaseLinksTo(const xEntity::eEntity* entity);
    // A piece's animation reported its end under this id (-1 is ignored).
    void OnAnimationEnd(int32_t id);
    // Whether a visual is bound to the entity or a description refers to its type.
    bool IsReferenced(const xEntity::eEntity* entity) const;
    // "IDLE ; NO_PEOPLE_INSIDE ;  ;"
    std::string GetStateDescription() const;

    const std::vector<VisualDesc>& Descs() const { return m_descs; }
    const std::vector<ActiveVisual>& Active() const { return m_active; }
    const eTag& MainState() const { return m_mainState; }
    const eTag& PeopleState() const { return m_peopleState; }
    float IdleHealth() const { return m_idleHealth; }
    float IdleDelay() const { return m_idleDelay; }

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new VisialStateManager; }

private:
    void OnHero(const eTag& event, int count);
    void Quant();
    void StartMatching(const TagList& states);
    void TryVisual(ActiveVisual& visual);
    void FindPiece(ActiveVisual& visual);
    void StartVisual(ActiveVisual& visual);
    void StopVisual(ActiveVisual& visual);
    void OnDownlink(xEntity::eEntity* linked);
    void RemoveActive(std::size_t index);
    void Normalise();

    std::vector<VisualDesc> m_descs;
    std::vector<ActiveVisual> m_active;
    float m_idleDelay = 1.0f;
    float m_idleHealth = 0.0f;
    float m_health = 0.0f;
    uint32_t m_idleDeadline = 0;
    eTag m_texMode;
    bool m_dirty = true;
    eTag m_mainState;
    eTag m_peopleState;
    eTag m_heroEvent;
};

}  // namespace Game
