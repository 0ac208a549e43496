#pragma once
// The in-game flag placement control's local previews: what a flag command shows on the issuing
// peer while it travels to every peer. A planted flag (kinds 2 and 3) shows a "_multi" preview at
// its position; an order (kinds 0 and 1) shows the kingdom's marker on the target: on the preview
// the control already hangs there, else on the target's own flag view, else on a new preview hung
// on the target. Executing the command drops its preview again. Previews are seen by this peer
// only and are forgotten when the scene closes (13058).
//
// As interaction control 0 it is started with a flag type (0 attack, 1 protect, 2 fear, 3 explore;
// 4 none) when the type's flag button is active, holds the mouse ("FlagControl", lock kind 2) and
// the type's cursor, posts an order on a selected entity (PlaceOrderFlag) or a fear or explore
// flag where the mouse clicks, and ends with the control pause. While it waits for a target the
// entities under the cursor that the type cannot take are dropped (FilterTargets). The prize
// buttons raise or reset the current kingdom's order on a flag: a prize is never lowered
// ("#uiFlagPrizeChangeFailed") nor raised past the kingdom's money ("#uiFlagPrizeMoneyFailed").
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Game/Flags/PendingFlagPreviews.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Utility/SelectionItem.h"
#include "Game/gui/interface/ui_controls/Control.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}
namespace Game::Flags {
class Flag;
}

namespace Game::Ui {

class FlagControl : public Control, public eEventable, public Flags::PendingFlagPreviews {
public:
    static constexpr int EV_SCENE_CLOSED = 13058;
    static constexpr const char* kLockName = "FlagControl";
    static constexpr int LOCK_KIND = 2;
    static constexpr int TYPE_NONE = 4;

    FlagControl();
    ~FlagControl() override;
    FlagControl(const FlagControl&) = delete;
    FlagControl& operator=(const FlagControl&) = delete;

    // The main game window's control, or null without a window; the flag commands find it as their
    // previews (installed when a control is first made).
    static FlagControl* Find();

    // ---- the control
    // Needs the type's flag button active (else it ends without pause); then the base step,
    // 7200030 ("FlagControl", 2) and the type's cursor.
    void Activate() override;
    // Type 4; when active the cursor freed and 7200031; then the base step.
    void Deactivate(bool applyPause) override;
    // Started by a hot key or an action: the right button posts a fear or explore flag at the
    // point (and ends the control), the left cancels; started from a button the roles swap.
    void HandleInput(int code, int x, int y) override;
    void StartWithType(int type);
    void StartFromButton(const std::string& buttonName);
    // While active with an order type: posts the kingdom's order on the record's live entity when
    // the flags allow it (the type's sound, SetOrderFlagAction, the control ends), else plays
    // "bld_cant_place" and stays.
    void PlaceOrderFlag(const EntitySelect::SelectionItem& selection);
    // Withdraws the current kingdom's order on the entity (RemoveOrderAction).
    void RemoveOrder(xEntity::eEntity* entity);
    // The prize of the current kingdom's order on the entity's flag (its own view, else a linked
    // entity's) when there is one, else the kingdom's default for the current type; truncated.
    int DefaultPrize(xEntity::eEntity* entity) const;
    // Sets the current kingdom's order on the flag to the prize (a negative prize: DefaultPrize);
    // refused with a message box when it would lower the prize or cost more than the kingdom's
    // money. True when the change was issued.
    bool ChangePrize(Flags::Flag* flag, xEntity::eEntity* entity, int prize);
    // The order's prize raised by delta over DefaultPrize; false without an order on the flag.
    bool RaisePrize(xEntity::eEntity* entity, int delta);
    // The order's prize set to DefaultPrize.
    bool ResetPrize(xEntity::eEntity* entity);
    // Fear and explore take no entity: every candidate goes. Attack keeps the current kingdom's
    // enemies, protect everything else; the order of the kept candidates stays.
    void FilterTargets(std::vector<EntitySelect::SelectionItem>& candidates) override;
    int GetFlagType() const { return m_flagType; }
    bool IsStartedFromButton() const { return m_startedFromButton; }

    void AddPendingFlag(const Vec3& position, int kind, const KingdomDescriptor& kingdom) override;
    void AddPendingFlag(uint16_t target, int kind, const KingdomDescriptor& kingdom) override;
    // Drops the kingdom's marker (for a planted kind, the preview within 0.01 of the position);
    // a preview left without markers is deleted.
    void RemovePendingFlag(const Vec3& position, int kind, const KingdomDescriptor& kingdom) override;
    void RemovePendingFlag(uint16_t target, int kind, const KingdomDescriptor& kingdom) override;
    // Hands the markers still shown on the target's preview over to its own flag view and deletes
    // the preview.
    void TransferPendingFlag(uint16_t target) override;
    // The preview entity with that id, or null.
    xEntity::eEntity* FindPendingFlagEntity(uint16_t id) const override;
    // The kingdom's markers shown here (they count in its flag count on this peer only).
    int PendingCount(const KingdomDescriptor& kingdom) const override;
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
    bool PlaceGroundFlag(int type, int x, int y);

    int m_flagType = TYPE_NONE;
    bool m_startedFromButton = false;
    std::vector<Pending> m_pending;
};

// The flag type of a flag button's name ("but_create_flag", "..._protect", "..._fear",
// "..._explore"; 4 for any other) and back (the empty name for 4).
int FlagTypeOfButton(const std::string& name);
std::string FlagButtonOfType(int type);
// The type's sound ("flag_attack", "flag_protect", "flag_fear", "flag_explore"; none for 4).
void PlayFlagSound(int type);
void PlayCannotPlaceSound();

}  // namespace Game::Ui
