#pragma once
// The window "LORD_TRANSFER": after a won campaign mission whose level keeps heroes, the player
// chooses the hero the campaign carries on as this mission's lord. It shows the slot
// "selected_lord" (at first the lord the mission already had), the player's heroes that are no
// lords ("heroes_LIST"), the lords stored for the campaign's other missions ("greveyard_LIST", to
// look at and rename), the card of the hero last picked and a hint panel. While open the game is
// paused.
//
// Closing stores the lords into the active profile (StoreCampaignLords) and sends evDone; going
// back replays the mission through the aftermath window. Closing or going back without a lord
// while a hero could have been chosen asks first ("#uiLordError"). Every way out deletes the heroes
// the window created or took over.
//
// A renamed stored lord's row stays selected (found by its mission tag). A stored lord that cannot
// be created leaves the hero shown before, with its record, as it was.
#include <memory>
#include <string>
#include <vector>

#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/user/LordRecord.h"
#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"
#include "engine/entity/Entity.h"

namespace Utility {
class EntitySmartVector;
}

namespace Game::Ui {

class EntityCardPanel;
class HintPanel;

class LordsTransferWindow : public BaseWindow<LordsTransferWindow> {
public:
    static constexpr const char* kWindowName = "LORD_TRANSFER";
    static constexpr const char* kClassName = "Game::Ui::LordsTransferWindow";
    // The list of the window's dead lords.
    static constexpr const char* kGraveyardList = "greveyard_LIST";
    static constexpr const char* kHeroesList = "heroes_LIST";
    static constexpr const char* kTransferButton = "but_transfer_hero";
    static constexpr const char* kSlot = "selected_lord";
    static constexpr const char* kDisbandButton = "BUT_disband_lord";
    static constexpr const char* kSlotPicked = "TMP_SELECT_QUEST";
    static constexpr const char* kNameEdit = "EDIT_obj_name";
    static constexpr const char* kNameLabel = "sel_obj_name2";
    static constexpr const char* kProceedButton = "but_proceed";
    static constexpr int EV_LORD_SPAWNED = 7000362;
    static constexpr int MAX_LORDS = 28;

    LordsTransferWindow();
    ~LordsTransferWindow() override;

    // Opens, pauses, updates the stored lords from the heroes, collects the lords (the mission lord
    // fills the slot) and fills the lists. False when the window could not be opened.
    bool Open();
    using GUI::LogicWindow::Open;

    void OnTransferClick();
    void SetSelectedLord(xEntity::eEntity* hero);
    void PickHero(const std::string& idText);
    void PickStoredLord(const std::string& tagText);
    void ClickSelectedLord();
    void FillLists(bool refillStored, const std::vector<LordRecord>& lords, bool clearHeroSelection);
    void ToggleRename();
    void CommitRename();
    void ApplyName(const std::string& text);
    void RequestClose();
    void ProcessClose();
    void RequestBack();
    void ProcessBack();
    void Shutdown();

    // The lords of the running campaign's profile entry into `out` (emptied first, at most 28);
    // finds the mission lord - a hero carrying the mission's lord id, else one created from the
    // mission's stored record - and the mission name.
    void CollectLords(std::vector<LordRecord>& out);
    // A hero from a stored lord: spawned, told (7000362), given the record's state, the current
    // player's kingdom and the mission's lord id, at the origin. Null (and `name` unchanged) when
    // the type cannot be spawned; else `name` is the record's mission tag.
    xEntity::eEntity* SpawnStoredLord(const LordRecord& record, std::string& name);
    // A list row under the mouse whose tag names no entity: the stored lord of that mission tag
    // (the one shown on the card, else one made for the hint, which replaces the one made before
    // and goes with the window) in the hint panel. Null when no stored lord has that tag.
    xEntity::eEntity* ShowStoredLordHint(const std::string& tagText);
    xEntity::eEntity* HintLord() const { return m_hintLord.Get(); }
    // Whether the units hold a hero without a lord id; false for none.
    static bool HasChoosableHero(const Utility::EntitySmartVector* units);

    // Enter works the focused control, Delete disbands, Left and Right walk the heroes, Up and Down
    // the stored lords (on release).
    int OnInput(const GUI::InputEvent& event) override;

    // The window's actions, in their order.
    static void RegisterActions();

    xEntity::eEntity* SelectedLord() const { return m_selectedLord.Get(); }
    xEntity::eEntity* Candidate() const { return m_candidate.Get(); }
    xEntity::eEntity* MissionLord() const { return m_missionLord.Get(); }
    xEntity::eEntity* ShownStoredLord() const { return m_shownLord.Get(); }
    const eTag& ShownRecord() const { return m_shownRecord; }
    const std::string& MissionName() const { return m_missionName; }
    bool IsRenameMode() const { return m_renameMode; }
    int RecordCounter() const { return m_recordCounter; }
    EntityCardPanel& Card() { return *m_card; }
    HintPanel& Hint() { return *m_hint; }

private:
    void ForgetShownLord();
    void LeaveRenameMode();
    void SetSlotPicked(bool picked);
    void SetTransferButton(bool active);

    eSoftLink<xEntity::eEntity> m_selectedLord;
    eSoftLink<xEntity::eEntity> m_candidate;
    eSoftLink<xEntity::eEntity> m_missionLord;
    // The hero made to show a stored lord (the window deletes it) and the mission tag of its record.
    eSoftLink<xEntity::eEntity> m_shownLord;
    eTag m_shownRecord;
    // The hero made to show a hovered stored lord's hint, and the mission tag of its record.
    eSoftLink<xEntity::eEntity> m_hintLord;
    eTag m_hintRecord;
    int m_recordCounter = -1;
    std::string m_missionName;
    std::unique_ptr<EntityCardPanel> m_card;
    bool m_renameMode = false;
    std::unique_ptr<HintPanel> m_hint;
    ButtonHotKey m_disbandKey;
};

}  // namespace Game::Ui
