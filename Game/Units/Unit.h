#pragma once
// The unit extender ("unit") that every unit carries: whether it is inside a building, whether
// others may interact with it, the building that owns it (its guild, or for a lord the lords'
// hall), its lord id, and its two purses, the tax card (kind 0) and the personal card (kind 1).
// The AI, purchases, buildings and the interface read and change units through it.
//
// Which cards a unit has comes from its definition: the prototype's cards are copied into every
// unit made from it. Definition and saved form, in this order:
//     {owner_building 0x0001}        // when an owner is set; older saves: "ownerguild", "owner_guild"
//     {in_building false}            // always; older saves: "inbuilding"
//     {can_interact true}            // always
//     {taxcashcard {satietybarrier 0.0} {treasurekeeper "money" 3.5}}        // when the unit has it
//     {personalcashcard {satietybarrier 30.0} {treasurekeeper "money" 3.5}}
//     {lord_id "west"}               // when not empty
// Loading replays no side effect of entering or leaving a building.
//
// Misuse (entering twice, unlocking twice, a missing card or building extender) is written to the
// console or reported and leaves the state as it was.
//
// StaticFastId stays defined in this header: the observers find the slot without linking the
// units' own code.
#include <memory>
#include <string>

#include "Game/Kingdoms/CashCard.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class TreasureKeeper;

class Unit : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "unit";
    // Sent by a unit: it appeared (its spawn), and it is gone (its removal or death).
    static constexpr int EV_UNIT_APPEARED = 7000344;
    static constexpr int EV_UNIT_GONE = 7000346;
    // Sent by a unit as it enters and leaves a building (data: the unit).
    static constexpr int EV_ENTERED_BUILDING = 7000351;
    static constexpr int EV_LEFT_BUILDING = 7000352;
    // Told to the owner building when the unit leaves it (its fatherland changes).
    static constexpr unsigned NC_LEAVES_OWNER_BUILDING = 92;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new Unit; }

    Unit();
    ~Unit() override;

    // The entity's unit extender, or null.
    static Unit* FromEntity(const xEntity::eEntity* entity);

    bool IsInBuilding() const { return m_inBuilding; }
    bool CanInteract() const { return m_canInteract; }
    const std::string& GetLordId() const { return m_lordId; }
    void SetLordId(std::string id) { m_lordId = std::move(id); }
    bool IsLord() const { return !m_lordId.empty(); }

    void LockInteract();
    void UnlockInteract();
    // Locks interaction, turns the mover off, the safety emitter off, ends the perks that end in a
    // building, makes the unit inaudible and sends 7000351.
    void EnterBuilding();
    // The reverse, sending 7000352.
    void LeaveBuilding();

    xEntity::eEntity* OwnerBuilding() const { return m_ownerBuilding.Get(); }
    // Forgets the owner building (a unit dead for good); the building's member list is its own.
    void ReleaseOwnerBuilding() { m_ownerBuilding.Unlink(); }
    // The owner building of the entity's unit extender; null without one.
    static xEntity::eEntity* GetOwnerBuilding(const xEntity::eEntity* entity);
    // Points the unit at the building and adds it to the building's guild members; false (with a
    // console line) when the building is null or has no building extender.
    static bool SetOwnerBuilding(xEntity::eEntity* unit, xEntity::eEntity* building);
    // Chooses the owner building among the kingdom's buildings: a lord takes the first lords' hall;
    // another unit the first guild that offers its type, else the guild whose lowest-level hero is
    // below the unit's level (that hero is displaced). True when an owner was set.
    bool FindOwnerBuilding();

    Utils::CashCard* TaxCard() const { return m_taxCard.get(); }
    Utils::CashCard* PersonalCard() const { return m_personalCard.get(); }
    // The card of the entity's unit extender; a missing card is reported and gives null.
    static Utils::CashCard* GetTaxCashCard(const xEntity::eEntity* entity);
    static Utils::CashCard* GetPersonalCashCard(const xEntity::eEntity* entity);
    // The gold on that card (0 without the card).
    static float GetPersonalMoney(const xEntity::eEntity* entity);
    static float GetTaxMoney(const xEntity::eEntity* entity);
    // Half on each card when the unit has both, else all on the one it has; the coin effect at the
    // head. False, and nothing spawned, without cards.
    bool AddMoney(float amount);
    bool AddMoneyFromTreasure(const TreasureKeeper& keeper);

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    void CardPage(const char* title, Utils::CashCard& card);

    bool m_inBuilding = false;
    bool m_canInteract = true;
    std::string m_lordId;
    std::unique_ptr<Utils::CashCard> m_taxCard;
    std::unique_ptr<Utils::CashCard> m_personalCard;
    eSoftLink<xEntity::eEntity> m_ownerBuilding;
};

// The entity's unit extender; a missing one is reported ("Cannot find 'Unit' extender. Check
// '.def' file for errors") and thrown (EMissingExtender).
Unit* GetUnit(const xEntity::eEntity* entity);

}  // namespace Game
