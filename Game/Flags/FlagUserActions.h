#pragma once
// The five flag commands. Each is built on the issuing peer (with the local things only that peer
// does: a preview, a reservation, the displayed prize), written, and executed on every peer in the
// same order, where it checks everything again against the shared state of the moment.
//
// Written forms (plain values; a kingdom writes its descriptor's two items, an entity its id in
// hexadecimal, 0xffff for none):
//     SetExploreFlagAction, SetFearFlagAction: x y z, prize, kingdom
//     SetOrderFlagAction: kind, prize, target, kingdom
//     ChangeOrderAction: prize (the new total), target, kingdom, reservation (amount, kind, kingdom)
//     RemoveOrderAction: target, kingdom
//
// Every peer refuses alike: a kind outside the command's range, a prize that is negative or not
// finite, a position that is no finite point inside the world (Refusal: such a command is also
// refused where it is issued, before it shows or reserves anything, and in a saved game's queue),
// a sender that does not play the kingdom, a new flag past the kingdom's multiplayer flag limit.
// Nothing is ever refunded. Executing a planted flag or an order takes its
// issuer's quiet mark back, whatever the outcome (QuietFlagOrders.h); Key() names it for that.
#include <cstdint>

#include "Game/EntityTrading/CostRecord.h"
#include "Game/Flags/FlagKind.h"
#include "Game/Flags/QuietFlagOrders.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/ObjectId.h"
#include "engine/core/SoftLink.h"
#include "engine/geometry/Vec3.h"
#include "engine/net/UserAction.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class Kingdom;
}

namespace Game::Flags {

// An explore (3) or fear (2) flag planted at a position.
class SetPositionalFlagAction : public UserAction {
public:
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;
    string Refusal() const override;

    float Prize() const { return m_prize; }
    const Vec3& Position() const { return m_position; }
    const KingdomDescriptor& GetKingdom() const { return m_kingdom; }
    FlagOrderKey Key() const { return {m_kingdom.GetName(), m_kind, 0xFFFF, m_position}; }

protected:
    explicit SetPositionalFlagAction(FlagKind kind) : m_kind(kind) {}
    // Prize = the kingdom's default cost of the kind; shows the pending flag.
    SetPositionalFlagAction(FlagKind kind, const Vec3& position, const KingdomDescriptor& kingdom);

private:
    FlagKind m_kind;
    float m_prize = 0.0f;
    Vec3 m_position;
    KingdomDescriptor m_kingdom;
};

class SetExploreFlagAction : public SetPositionalFlagAction {
public:
    static constexpr const char* NAME = "SetExploreFlagAction";
    SetExploreFlagAction() : SetPositionalFlagAction(KIND_EXPLORE) {}
    SetExploreFlagAction(const Vec3& position, const KingdomDescriptor& kingdom)
        : SetPositionalFlagAction(KIND_EXPLORE, position, kingdom) {}
    string ClassName() const override { return NAME; }
};

class SetFearFlagAction : public SetPositionalFlagAction {
public:
    static constexpr const char* NAME = "SetFearFlagAction";
    SetFearFlagAction() : SetPositionalFlagAction(KIND_FEAR) {}
    SetFearFlagAction(const Vec3& position, const KingdomDescriptor& kingdom) : SetPositionalFlagAction(KIND_FEAR, position, kingdom) {}
    string ClassName() const override { return NAME; }
};

// An attack (0) or protect (1) order on a unit or building.
class SetOrderFlagAction : public UserAction {
public:
    static constexpr const char* NAME = "SetOrderFlagAction";
    SetOrderFlagAction() = default;
    // Prize = the kingdom's default cost of the kind; shows the pending marker on the target.
    SetOrderFlagAction(FlagKind kind, xEntity::eEntity* target, const KingdomDescriptor& kingdom);

    string ClassName() const override { return NAME; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;
    string Refusal() const override;

    FlagKind Kind() const { return m_kind; }
    float Prize() const { return m_prize; }
    uint16_t Target() const { return m_target; }
    FlagOrderKey Key() const { return {m_kingdom.GetName(), m_kind, m_target, Vec3()}; }

private:
    FlagKind m_kind = KIND_NONE;
    float m_prize = 0.0f;
    uint16_t m_target = eEntityObjectId::NONE;
    KingdomDescriptor m_kingdom;
};

// Raises an order to a new total prize.
class ChangeOrderAction : public UserAction {
public:
    static constexpr const char* NAME = "ChangeOrderAction";
    ChangeOrderAction() = default;
    // The entity is the one selected: an explore or fear flag, an order's target or its marker.
    // With the money available the raise is shown and reserved at once (not for a prize its
    // Refusal finds out of bounds: the command is refused where it is issued).
    ChangeOrderAction(float prize, xEntity::eEntity* entity, const KingdomDescriptor& kingdom);

    string ClassName() const override { return NAME; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;
    string Refusal() const override;

    float Prize() const { return m_prize; }
    const Trading::CostRecord& Reservation() const { return m_reservation; }

private:
    float m_prize = 0.0f;
    eSoftLink<xEntity::eEntity> m_target;
    KingdomDescriptor m_kingdom;
    Trading::CostRecord m_reservation;
};

// Withdraws a kingdom's order; the markers go at once on the issuing peer.
class RemoveOrderAction : public UserAction {
public:
    static constexpr const char* NAME = "RemoveOrderAction";
    RemoveOrderAction() = default;
    RemoveOrderAction(xEntity::eEntity* entity, const KingdomDescriptor& kingdom);

    string ClassName() const override { return NAME; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;

private:
    eSoftLink<xEntity::eEntity> m_target;
    KingdomDescriptor m_kingdom;
};

void RegisterFlagUserActions();

}  // namespace Game::Flags
