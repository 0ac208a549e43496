#pragma once
// The kingdom a unit or building belongs to, its fatherland (entity extender
// "entitynationality"). It paints the entity in the kingdom's colour on its first quant and
// whenever the kingdom is recoloured or the entity asks (notification 84), answers the relation
// between two entities, follows the kingdom when it is removed, and removes entities that are
// still without a kingdom when play begins (game mode).
//
// A change of fatherland is told to the entity's extenders with notification 50 (before the
// recolouring) and 51 (after), then to everybody with event 7000497. A removed kingdom sends 49 to
// its entities, which keep their colour and stay in play without a kingdom.
//
// Saved form, always both keys:
//     {fatherland {kingdomdescriptor "k1"} {humanplayer true}}
//     {havefatherland true}
// Painting: an entity whose name contains "nati_" is coloured whole; otherwise the bones whose
// names contain "nati_" are, wherever they are in the bone tree.
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/EventData.h"
#include "engine/core/Eventable.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/Notify.h"

namespace Game {

class EntityNationality : public xEntity::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "entitynationality";
    // Notifications to the owner.
    static constexpr unsigned NC_FATHERLAND_REMOVED = 49;
    static constexpr unsigned NC_FATHERLAND_CHANGING = 50;
    static constexpr unsigned NC_FATHERLAND_CHANGED = 51;
    // Asked of the owner by other subsystems: paint again.
    static constexpr unsigned NC_RECOLOR = 84;
    static constexpr int EV_FATHERLAND_CHANGED = 7000497;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }

    EntityNationality();

    // The entity's nationality extender, or null.
    static EntityNationality* Find(const xEntity::eEntity* entity);

    const KingdomDescriptor& GetFatherland() const { return m_fatherland; }
    bool HasFatherland() const { return m_haveFatherland; }
    // A new kingdom (compared by name tag: the same kingdom changes nothing and sends nothing):
    // 50 (old, new), the recolouring, 51 (old, new), then 7000497 (owner, old, new).
    void SetFatherland(const KingdomDescriptor& fatherland);

    // The relation of the two fatherlands in the scene's diplomacy (0 neutral, 1 enemy, 2 ally,
    // 3 same); a fatherland it does not hold throws Diplomacy::EKingdomNotFound.
    int GetRelation(const EntityNationality& other) const;
    // Whether the entity has a fatherland that stands in that relation to this nationality's.
    static bool IsRelationWith(const EntityNationality& nationality, const xEntity::eEntity* entity, int relation);

    // Paints the owner in its kingdom's colour (nothing without a fatherland, or for a fatherland
    // that names no kingdom of the mission).
    void UpdateColor();
    // Paints another entity (a part of the owner) in the owner's kingdom colour.
    void PaintEntity(xEntity::eEntity* entity);

    void OnNotify(xEntity::eNotify& notify) override;
    void HandleEvent(const eEvent& event) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new EntityNationality; }

private:
    // The colour of the fatherland's kingdom; false when there is none.
    bool KingdomColor(uint32_t& color) const;

    KingdomDescriptor m_fatherland;
    bool m_haveFatherland = false;
};

// Notifications 50 and 51: the fatherland changed.
class FatherlandChangeNotify : public xEntity::eNotify {
public:
    FatherlandChangeNotify(unsigned code, const KingdomDescriptor& was, const KingdomDescriptor& now)
        : xEntity::eNotify(code), oldFatherland(was), newFatherland(now) {}
    KingdomDescriptor oldFatherland;
    KingdomDescriptor newFatherland;
};

// Notification 49: the fatherland was removed from the mission.
class FatherlandRemovedNotify : public xEntity::eNotify {
public:
    explicit FatherlandRemovedNotify(const KingdomDescriptor& kingdom)
        : xEntity::eNotify(EntityNationality::NC_FATHERLAND_REMOVED), removed(kingdom) {}
    KingdomDescriptor removed;
};

// Event 7000497: an entity's fatherland changed. The pointers live for the delivery only.
class FatherlandChangedEventData : public eEventData {
public:
    FatherlandChangedEventData(xEntity::eEntity* owner, const KingdomDescriptor* was, const KingdomDescriptor* now)
        : entity(owner), oldFatherland(was), newFatherland(now) {}
    const char* ClassName() const override { return "class Game::FatherlandChangedEventData"; }

    xEntity::eEntity* entity;
    const KingdomDescriptor* oldFatherland;
    const KingdomDescriptor* newFatherland;
};

}  // namespace Game
