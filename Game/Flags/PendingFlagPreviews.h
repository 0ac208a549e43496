#pragma once
// The local previews of flag commands still on their way to every peer: the issuing peer shows a
// flag at once, and executing the command drops its preview again. The interface's flag control
// keeps the previews and installs itself here when it is made; the flag commands and the flag
// painter reach them through this, so that the world does not call into the interface's windows.
#include <cstdint>

#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class KingdomDescriptor;
}

namespace Game::Flags {

class PendingFlagPreviews {
public:
    // A planted flag's preview at a position, and an order's marker on a target (by actor id).
    virtual void AddPendingFlag(const Vec3& position, int kind, const KingdomDescriptor& kingdom) = 0;
    virtual void AddPendingFlag(uint16_t target, int kind, const KingdomDescriptor& kingdom) = 0;
    virtual void RemovePendingFlag(const Vec3& position, int kind, const KingdomDescriptor& kingdom) = 0;
    virtual void RemovePendingFlag(uint16_t target, int kind, const KingdomDescriptor& kingdom) = 0;
    // The target's markers go over to its own flag view.
    virtual void TransferPendingFlag(uint16_t target) = 0;
    virtual xEntity::eEntity* FindPendingFlagEntity(uint16_t id) const = 0;
    // The kingdom's markers shown on this peer only.
    virtual int PendingCount(const KingdomDescriptor& kingdom) const = 0;

    // The previews of the running interface, or null (no interface, or no window holding them).
    static PendingFlagPreviews* Find();
    using Finder = PendingFlagPreviews* (*)();
    // Installed by the interface; replaces the one before.
    static void SetFinder(Finder finder);

protected:
    ~PendingFlagPreviews() = default;
};

}  // namespace Game::Flags
