#pragma once
// The units a building houses and the units calling at it (entity extender "home"): guilds where
// heroes sleep, shelters, shops. The unit AI adds a unit as a visitor when it sets off for the
// building and asks who is there:
//
//     Game::Home* home = Game::GetHome(building);   // reported and thrown when it has none
//     if (!home->HasVisitor(unit)) home->AddVisitor(unit);
//
// Both lists hold soft links: a unit that goes away leaves a null entry (readers skip it), and
// the next quant in game mode drops the nulls. Residents are the units inside; visitors, in order
// of arrival, those on their way or calling.
//
// Residents are kept sorted by level, lowest first (equal levels keep their order of arrival). A
// unit moving in stops visiting and takes the definition's enter perks; one moving out takes the
// leave perks. The building then hears of it: its visual state of people inside, its sound of
// people (number 12, while anyone is inside) and the game events 7000319 (in) and 7000320 (out),
// carrying the building extender.
//
// Definition: {enter_perks "rested" ...} {leave_perks ...}, at most four distinct tags each.
// Saved form (game state only): one {unit 0x0012} per living resident, then one {visitor 0x0013}
// per living visitor, or {empty} when neither list holds a living unit. An id that finds no entity
// loads as a null entry. A load applies no perk and sends no event.
#include "Game/EntityExtenders/EntitySmartVector.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Tag.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Home : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "home";
    static constexpr unsigned RESERVED_RESIDENTS = 16;
    static constexpr unsigned RESERVED_VISITORS = 20;

    Home();

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }

    static constexpr int EV_UNIT_ENTERED = 7000319;
    static constexpr int EV_UNIT_LEFT = 7000320;
    static constexpr int PERK_CAPACITY = 4;
    using PerkList = StackArray<eTag, PERK_CAPACITY>;

    // Moves the entity in: false when it lives here already (or null). Else it stops visiting,
    // the residents are sorted by level, the enter perks apply and the building is told.
    bool AddUnit(xEntity::eEntity* entity);
    // Moves the entity out: false when it is no resident; else the leave perks apply and the
    // building is told.
    bool RemoveUnit(xEntity::eEntity* entity);
    bool HasUnit(const xEntity::eEntity* entity) const;
    // Appends the entity to the visitors; false when it is one already (or null).
    bool AddVisitor(xEntity::eEntity* entity);
    bool RemoveVisitor(const xEntity::eEntity* entity);
    // Whether the entity is among the visitors (never for null).
    bool HasVisitor(const xEntity::eEntity* entity) const;
    // Whether some living resident / visitor carries the class tag.
    bool HasUnitOfClass(const eTag& classTag) const;
    bool HasVisitorOfClass(const eTag& classTag) const;

    const PerkList& EnterPerks() const { return m_enterPerks; }
    const PerkList& LeavePerks() const { return m_leavePerks; }

    // The lists as they stand, null entries included.
    const Utility::EntitySmartVector& Residents() const { return m_residents; }
    const Utility::EntitySmartVector& Visitors() const { return m_visitors; }

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override {}
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new Home; }

private:
    bool FromDefinition() const;
    // Sorts by level; the newcomer's level is given, read before it was appended.
    void SortResidents(const xEntity::eEntity* newcomer, int newcomerLevel);
    // The visual state, the sound of people and the event, after a resident came or went.
    void TellBuilding(bool entered);

    Utility::EntitySmartVector m_residents;
    Utility::EntitySmartVector m_visitors;
    PerkList m_enterPerks;
    PerkList m_leavePerks;
};

// The entity's home extender; a missing one is reported ("Cannot find 'Home' extender. Check
// '.def' file for errors", EntityExtenders/Home line 85) and thrown (EMissingExtender).
Home* GetHome(const xEntity::eEntity* entity);

}  // namespace Game
