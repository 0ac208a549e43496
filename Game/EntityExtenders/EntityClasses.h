#pragma once
// An entity's class tags ("entityclasses"): the rest of the system asks what a thing is through
// the tests here (is it a hero, is it a castle) instead of comparing definition names.
//
// The tags come from the definition and can change at run time. The whole set is saved, and a
// load only adds the saved tags to the definition's: a tag added at run time survives a save, a
// tag of the definition removed at run time comes back after a load.
//
// The building tests (IsBuilding, IsCastle, ...) answer true only for an entity that also has the
// building extender.
//
// Definition and saved form: the tags as strings inside the block, {"entityclasses" "unit" "hero"}.
// The data-definition page lists each tag read-only and offers the functions "AddClass",
// "RemoveClass" (a string "className") and "HasClass" (a tag "className"; answers a bool).
#include <set>
#include <vector>

#include "Game/EntityExtenders/EntityClassTags.h"
#include "engine/core/String.h"
#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class EntityClasses : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "entityclasses";
    // The known class names for editor lists.
    static constexpr const char* CLASS_NAMES_FILE = "/set/entity_classes.set";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }

    // --- the tag set -------------------------------------------------------------------------------
    void AddClass(const eTag& tag) { m_classes.insert(tag); }
    void RemoveClass(const eTag& tag) { m_classes.erase(tag); }
    bool HasClass(const eTag& tag) const { return m_classes.count(tag) != 0; }
    // Ordered by the tags' texts.
    const std::set<eTag>& Classes() const { return m_classes; }

    // --- tests on entities -------------------------------------------------------------------------
    // False for a null entity or one without this extender.
    static bool EntityHasClass(const xEntity::eEntity* entity, const eTag& tag);
    static bool EntityHasClass(const xEntity::eEntity* entity, EntityClass entityClass) {
        return EntityHasClass(entity, ClassTag(entityClass));
    }
    // True when the entity has the building extender and the class.
    static bool BuildingHasClass(const xEntity::eEntity* entity, EntityClass entityClass);

    static bool IsUnit(const xEntity::eEntity* e) { return EntityHasClass(e, EntityClass::Unit); }
    static bool IsBuilding(const xEntity::eEntity* e) { return BuildingHasClass(e, EntityClass::Building); }
    static bool IsHero(const xEntity::eEntity* e) { return EntityHasClass(e, EntityClass::Hero); }
    static bool IsMonster(const xEntity::eEntity* e) { return EntityHasClass(e, EntityClass::Monster); }
    static bool IsTaxer(const xEntity::eEntity* e) { return EntityHasClass(e, EntityClass::Taxer); }
    static bool IsPeasant(const xEntity::eEntity* e) { return EntityHasClass(e, EntityClass::Peasant); }
    static bool IsCaravan(const xEntity::eEntity* e) { return EntityHasClass(e, EntityClass::Caravan); }
    static bool IsRogue(const xEntity::eEntity* e) { return EntityHasClass(e, EntityClass::Rogue); }
    static bool IsDwarf(const xEntity::eEntity* e) { return EntityHasClass(e, EntityClass::Dwarf); }
    static bool IsCleric(const xEntity::eEntity* e) { return EntityHasClass(e, EntityClass::Cleric); }
    static bool IsPriest(const xEntity::eEntity* e) { return EntityHasClass(e, EntityClass::Priest); }
    static bool IsHallLords(const xEntity::eEntity* e) { return BuildingHasClass(e, EntityClass::HallLords); }
    static bool IsCastle(const xEntity::eEntity* e) { return BuildingHasClass(e, EntityClass::Castle); }
    static bool IsStatue(const xEntity::eEntity* e) { return BuildingHasClass(e, EntityClass::Statue); }
    static bool IsTemple(const xEntity::eEntity* e) { return BuildingHasClass(e, EntityClass::Temple); }
    static bool IsTowerGuard(const xEntity::eEntity* e) { return BuildingHasClass(e, EntityClass::TowerGuard); }
    static bool IsSmithy(const xEntity::eEntity* e) { return BuildingHasClass(e, EntityClass::Smithy); }
    static bool IsMarket(const xEntity::eEntity* e) { return BuildingHasClass(e, EntityClass::Market); }
    static bool IsTavern(const xEntity::eEntity* e) { return BuildingHasClass(e, EntityClass::Tavern); }
    static bool IsTradepost(const xEntity::eEntity* e) { return BuildingHasClass(e, EntityClass::Tradepost); }
    static bool IsLoot(const xEntity::eEntity* e) { return EntityHasClass(e, EntityClass::Loot); }
    static bool IsLootLocked(const xEntity::eEntity* e) { return EntityHasClass(e, EntityClass::LootLocked); }
    static bool IsChest(const xEntity::eEntity* e) { return EntityHasClass(e, EntityClass::Chest); }

    // --- the known class names ---------------------------------------------------------------------
    // Read from CLASS_NAMES_FILE on first use and kept for the process (a malformed file is
    // reported naming it; the names before the fault are kept).
    static const std::vector<eTag>& GetAllClassTags();
    // Appends the text of every known class name, in file order, after the entries already there.
    static void GetClassNamesList(std::vector<string>& names);
    // Tests: the next GetAllClassTags reads the file again.
    static void ResetClassNamesForTests();

    // --- extender contract -------------------------------------------------------------------------
    void DDA_Handle() override;
    void OnNotify(xEntity::eNotify& notify) override;
    // Reads the whole block: each string is a tag added to the set (the definition's stay).
    void Load(xIo::xSdl::eReader& reader) override;
    // Every tag, one per line; not compared with the prototype.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long flags) const override;

private:
    std::set<eTag> m_classes;
};

}  // namespace Game
