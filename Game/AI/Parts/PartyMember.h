#pragma once
// One member slot of a party: the hero (a soft link, empty once the unit is gone), its rank (lower
// ranks lead; -1 none), whether it leads, and the once-only speed boost (1.5) a soldier gets while
// it lags behind its leader. A slot is occupied while it has both an owner and a rank, else it is
// a vacancy.
//
// Saved form, keys in order: {rank 1} (not when -1) {owner 0x0012} (when there is one)
// {is_leader false} {speed_factor {factor 1.5} {is_lock true}}.
#include "Game/EntityExtenders/SpeedProperty.h"
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"

namespace Game::AI {

class PartyMember : public Utility::ISDLSerialized {
public:
    static constexpr float BOOST = 1.5f;

    PartyMember() = default;
    PartyMember(int rank, xEntity::eEntity* owner) : rank(rank), owner(owner) {}
    PartyMember(const PartyMember& other) = default;
    PartyMember& operator=(const PartyMember& other) = default;

    bool IsOccupied() const { return owner.Get() != nullptr && rank != -1; }
    xEntity::eEntity* Owner() const { return owner.Get(); }
    // Empties the slot (rank -1, no owner, not leading). A boost still applied to the hero is
    // taken off first: a released hero walks at its own pace again.
    void Clear();
    // Takes off the boost when it is applied.
    void ReleaseBoost();

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    int rank = -1;
    bool isLeader = false;
    SpeedFactor speedFactor{BOOST};
    eSoftLink<xEntity::eEntity> owner;
};

}  // namespace Game::AI
