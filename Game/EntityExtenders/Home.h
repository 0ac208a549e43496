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
// Saved form (game state only; the definition gives no lists): one {unit 0x0012} per living
// resident, then one {visitor 0x0013} per living visitor, or {empty} when neither list holds a
// living unit. An id that finds no entity loads as a null entry.
#include "Game/EntityExtenders/EntitySmartVector.h"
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

    // Appends the entity to the visitors; false when it is one already (or null).
    bool AddVisitor(xEntity::eEntity* entity);
    // Whether the entity is among the visitors (never for null).
    bool HasVisitor(const xEntity::eEntity* entity) const;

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
    Utility::EntitySmartVector m_residents;
    Utility::EntitySmartVector m_visitors;
};

// The entity's home extender; a missing one is reported ("Cannot find 'Home' extender. Check
// '.def' file for errors", EntityExtenders/Home line 85) and thrown (EMissingExtender).
Home* GetHome(const xEntity::eEntity* entity);

}  // namespace Game
