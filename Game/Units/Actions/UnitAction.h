#pragma once
// One special action as a particular unit owns it: the shared description, the unit's own
// cool-down and the units it has summoned with it (at most 10). It answers whether the action may
// start against a target and how good it would be there, and does the work of one use: the
// targets (one, or all in the area), one damage record per target (at most 30), missiles for a
// ranged action or the logic effects at once for a melee one, then the mana and the cool-down.
// Records live by value in the unit's action manager.
//
// Saved form, inside the manager's "actions" block:
//     {action {name "test_shot"} {cool_down 2.5} {pets 2 0x0012 0x0013}}
// "cool_down" (seconds left) only while cooling down, "pets" only with a live pet; an unknown
// name leaves the record without a description, pets that no longer exist are skipped and more
// than 10 are reported and passed over.
#include <vector>

#include "Game/Fighting/Damage.h"
#include "Game/Units/Actions/ActionStaticData.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/SoftLink.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}

namespace xEntity {
class eEntity;
}

namespace Game::UnitActions {

class ActionsDB;

class UnitAction {
public:
    static constexpr int MAX_PETS = 10;
    static constexpr int MAX_RECORDS = 30;
    static constexpr int AREA_RESERVE = 150;

    using GroupTest = bool (*)(const xEntity::eEntity* caster, const xEntity::eEntity* target);
    using TypeFilter = bool (*)(DamageRecord& record);
    using Pets = StackArray<eSoftLink<xEntity::eEntity>, MAX_PETS>;

    UnitAction();
    explicit UnitAction(const ActionStaticData* staticData);
    UnitAction(const UnitAction& other);
    UnitAction& operator=(const UnitAction& other);
    virtual ~UnitAction() = default;

    const ActionStaticData* GetStaticData() const { return m_staticData; }
    int GetUsedSkill() const;
    int GetType() const;
    int GetAlignment() const;
    const Pets& GetPets() const { return m_pets; }
    void AddPet(xEntity::eEntity* pet);

    // True while the cool-down runs; a cool-down that has run out is cleared here.
    bool IsCoolingDown();
    void StartCoolDown();
    // Seconds left, 0 when not cooling down.
    float GetCoolDownLeft() const;

    bool MatchesFilter(const xEntity::eEntity* target) const;
    // The score attackers use to pick an action (-1 when it cannot be judged); false when no
    // target group of the action takes the target.
    bool CheckTarget(const xEntity::eEntity* caster, const xEntity::eEntity* target, float& score) const;
    // The full start test; the score is -1 whenever the answer is false.
    bool CanStart(const xEntity::eEntity* caster, const xEntity::eEntity* target, float& score);
    // One use against the target; the missiles thrown are appended to `missiles`. False only for a
    // missing caster or target or a caster without an inventory.
    bool Apply(xEntity::eEntity* caster, xEntity::eEntity* target, std::vector<xEntity::eEntity*>& missiles);
    // Sends every live pet notify 75 when an effect of the action says pets go with it.
    void RemovePets();

    // Everyone in the action's area around the centre (the target for location "target", else the
    // caster) in group order: the caster, ally units, ally buildings, enemy units, enemy buildings.
    // Null (and an empty list) for a caster without a kingdom.
    xEntity::eEntity* CollectAreaTargets(xEntity::eEntity* caster, xEntity::eEntity* target,
                                         std::vector<xEntity::eEntity*>& targets) const;
    // The damage records of one use against the targets, at most 30.
    void MakeDamageRecords(xEntity::eEntity* caster, const std::vector<xEntity::eEntity*>& targets, float attack,
                           std::vector<DamageRecord>& records) const;

    void Store(xIo::xSdl::eWriter& writer) const;
    void Load(xIo::xSdl::eReader& reader, const ActionsDB& actions);

private:
    const ActionStaticData& Data() const;
    void FillFunctions();
    bool PetCapReached();
    void DropGonePets();

    GroupTest m_groupTests[6];
    TypeFilter m_typeFilters[3];
    const ActionStaticData* m_staticData = nullptr;
    unsigned m_coolDownEnd = 0;
    Pets m_pets;
};

}  // namespace Game::UnitActions
