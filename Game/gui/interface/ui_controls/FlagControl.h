#pragma once
// The in-game flag placement control's local previews: what a flag command shows on the issuing
// peer while it travels to every peer. A planted flag (kinds 2 and 3) shows a "_multi" preview at
// its position; an order (kinds 0 and 1) shows the kingdom's marker on the target: on the preview
// the control already hangs there, else on the target's own flag view, else on a new preview hung
// on the target. Executing the command drops its preview again. Previews are seen by this peer
// only and are forgotten when the scene closes (13058).
//
// So far only these local markers; choosing places with the mouse is still to come.
#include <cstdint>
#include <utility>
#include <vector>

#include "Game/PlayerManagement/KingdomDescriptor.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game::Ui {

class FlagControl : public eEventable {
public:
    static constexpr int EV_SCENE_CLOSED = 13058;

    FlagControl();
    ~FlagControl() override;
    FlagControl(const FlagControl&) = delete;
    FlagControl& operator=(const FlagControl&) = delete;

    // The main game window's control, or null without a window.
    static FlagControl* Find();

    void AddPendingFlag(const Vec3& position, int kind, const KingdomDescriptor& kingdom);
    void AddPendingFlag(uint16_t target, int kind, const KingdomDescriptor& kingdom);
    // Drops the kingdom's marker (for a planted kind, the preview within 0.01 of the position);
    // a preview left without markers is deleted.
    void RemovePendingFlag(const Vec3& position, int kind, const KingdomDescriptor& kingdom);
    void RemovePendingFlag(uint16_t target, int kind, const KingdomDescriptor& kingdom);
    // Hands the markers still shown on the target's preview over to its own flag view and deletes
    // the preview.
    void TransferPendingFlag(uint16_t target);
    // The preview entity with that id, or null.
    xEntity::eEntity* FindPendingFlagEntity(uint16_t id) const;
    // The kingdom's markers shown here (they count in its flag count on this peer only).
    int PendingCount(const KingdomDescriptor& kingdom) const;
    // Forgets every preview (the scene closes).
    void Clear();

    void HandleEvent(const eEvent& event) override;

private:
    struct Pending {
        eSoftLink<xEntity::eEntity> preview;  // null when the markers sit on the target's own view
        uint16_t target = 0xFFFF;             // an order's target; 0xFFFF for a planted flag
        Vec3 position;
        std::vector<std::pair<KingdomDescriptor, int>> markers;
    };

    Pending* FindTarget(uint16_t target);
    void DropEmpty();

    std::vector<Pending> m_pending;
};

}  // namespace Game::Ui
