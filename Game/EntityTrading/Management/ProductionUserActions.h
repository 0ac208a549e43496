#pragma once
// The player's production commands, run alike on every peer through Game::ApplyUserAction. The
// issuing constructor does the issuing peer's bookkeeping at once (the price reserved against the
// kingdom's spendable money, a pending row in the production panel, the pending marks); Execute,
// on every peer, gives the reservation back on the peer that made it, checks again that the
// purchase can be made and makes it through the production manager or the seller's trade orders,
// which pay from the purse identically everywhere.
//
// Every command refuses alike on each peer a sender that does not control the kingdom paying (the
// purse's kingdom), a building, purse or unit of another kingdom. Wire forms (unnamed values):
//     RecruitHeroUserAction          building id (hex), hero tag, purse, uid, cost record
//     InventUserAction               building id (hex), invention, purse, uid, cost record
//     BuyTmpActionUserAction         action, building id (hex), purse, false, through-queue flag, uid
//     BuildingUserAction             building tag, x, y, z, seller id (hex), purse
//     MakeUpgradeAction              building id (hex), cost record
//     UpgradeUnitActionUserAction    unit id (hex), upgrade, purse, cost record
//     DeleteProductionRequestUserAction  uid, kingdom, amount, recruit flag, counted flag, building id
#include <cstdint>
#include <string>

#include "Game/EntityTrading/CostRecord.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/Tag.h"
#include "engine/geometry/Vec3.h"
#include "engine/net/UserAction.h"

namespace xEntity {
class eEntity;
}

namespace Game::Ui {

constexpr uint32_t NO_PURSE_ID = 0xFFFFFFFFu;

class RecruitHeroUserAction : public UserAction {
public:
    static constexpr const char* NAME = "RecruitHeroUserAction";
    RecruitHeroUserAction() = default;
    RecruitHeroUserAction(int buildingId, const eTag& hero, uint32_t purse);
    string ClassName() const override { return NAME; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;
    const std::string& Uid() const { return m_uid; }
    const Trading::CostRecord& Cost() const { return m_cost; }

private:
    int m_building = -1;
    eTag m_hero;
    uint32_t m_purse = NO_PURSE_ID;
    std::string m_uid;
    Trading::CostRecord m_cost;
};

class InventUserAction : public UserAction {
public:
    static constexpr const char* NAME = "InventUserAction";
    InventUserAction() = default;
    InventUserAction(int buildingId, const eTag& invention, uint32_t purse);
    string ClassName() const override { return NAME; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;
    const std::string& Uid() const { return m_uid; }

private:
    eTag m_invention;
    int m_building = -1;
    uint32_t m_purse = NO_PURSE_ID;
    std::string m_uid;
    Trading::CostRecord m_cost;
};

class BuyTmpActionUserAction : public UserAction {
public:
    static constexpr const char* NAME = "BuyTmpActionUserAction";
    BuyTmpActionUserAction() = default;
    BuyTmpActionUserAction(int buildingId, const eTag& action, uint32_t purse, bool throughQueue);
    string ClassName() const override { return NAME; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;
    const std::string& Uid() const { return m_uid; }

private:
    eTag m_action;
    int m_building = 0;
    uint32_t m_purse = 0;
    bool m_reserved = false;
    bool m_throughQueue = false;
    std::string m_uid;
};

// Buys a building to stand at a point: the seller's building order, its callback raising the
// building there (on the ground). In a multiplayer game the placeholder the player placed on the
// issuing peer goes when the purchase executes there; the issuer places none for a point the
// command refuses.
class BuildingUserAction : public UserAction {
public:
    static constexpr const char* NAME = "BuildingUserAction";
    BuildingUserAction() = default;
    BuildingUserAction(const eTag& building, const Vec3& point, xEntity::eEntity* seller, uint32_t purse);
    string ClassName() const override { return NAME; }
    // A point that is no finite point inside the world: no building may stand there.
    string Refusal() const override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;

private:
    int m_seller = -1;
    eTag m_building;
    Vec3 m_point;
    uint32_t m_purse = NO_PURSE_ID;
};

// Starts a building's next upgrade (paid by its kingdom). The issuing peer marks the building as
// upgrading and reserves the upgrade's money at once; the mark goes when the upgrade could not
// start, or with the building's upgrade complete or the building gone.
class MakeUpgradeAction : public UserAction {
public:
    static constexpr const char* NAME = "MakeUpgradeAction";
    MakeUpgradeAction() = default;
    explicit MakeUpgradeAction(xEntity::eEntity* building);
    string ClassName() const override { return NAME; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;
    const Trading::CostRecord& Cost() const { return m_cost; }

private:
    int m_building = -1;
    Trading::CostRecord m_cost;
};

class UpgradeUnitActionUserAction : public UserAction {
public:
    static constexpr const char* NAME = "UpgradeUnitActionUserAction";
    UpgradeUnitActionUserAction() = default;
    UpgradeUnitActionUserAction(const KingdomDescriptor& kingdom, xEntity::eEntity* unit, const eTag& upgrade, uint32_t purse);
    string ClassName() const override { return NAME; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;

private:
    uint32_t m_purse = NO_PURSE_ID;
    eTag m_upgrade;
    int m_unit = -1;
    Trading::CostRecord m_cost;
};

class DeleteProductionRequestUserAction : public UserAction {
public:
    static constexpr const char* NAME = "DeleteProductionRequestUserAction";
    DeleteProductionRequestUserAction() = default;
    DeleteProductionRequestUserAction(int buildingId, const std::string& uid);
    string ClassName() const override { return NAME; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;
    float Amount() const { return m_amount; }

private:
    std::string m_uid;
    bool m_recruit = false;
    float m_amount = 0.0f;
    KingdomDescriptor m_kingdom;
    int m_building = -1;
    bool m_counted = false;
};

// Registers the commands with the user-action factory (once).
void RegisterProductionUserActions();

}  // namespace Game::Ui
