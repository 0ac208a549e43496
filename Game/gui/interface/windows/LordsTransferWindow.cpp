/*
 * Lets the player choose which hero becomes the campaign's lord and look through, or rename, the
 * lords stored in the profile. Opening pauses the game, collects the stored records, puts the
 * current mission's lord in the slot and fills both lists. Clicks arrive as registered GUI
 * actions: picking a hero makes it the candidate, and a transfer turns the candidate into the
 * selected lord. Stored lords are only records, so showing one spawns a temporary hero that the
 * window must delete. Leaving forward stores the lords before shutting down; going back shuts down
 * without storing and reopens the aftermath window.
 */
#include "Game/gui/interface/windows/LordsTransferWindow.h"

#include <algorithm>
#include <memory>
#include <set>

#include "GUI/StdControls/SelectionType.h"
#include "GUI/StdControls/TextSplitting.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/WorldQueries.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/IconTexts.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/InterfaceHelpers.h"
#include "Game/gui/interface/windows/AftermathWindow.h"
#include "Game/gui/interface/windows/GamePauser.h"
#include "Game/gui/interface/windows/MenuKeys.h"
#include "Game/gui/interface/windows/frames/EntityCardPanel.h"
#include "Game/gui/interface/windows/frames/HintPanel.h"
#include "Game/gui/interface/windows/utils/CampaignLords.h"
#include "Game/gui/interface/windows/utils/ListRowFillers.h"
#include "Game/gui/interface/windows/utils/lordHelpers.h"
#include "Game/user/CampaignStatistics.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/entity/Delete.h"
#include "engine/entity/EntityEvents.h"

namespace Game::Ui {

namespace {

constexpr const char* kLordsTransferSource = "lordsTransferWindow";
constexpr uint32_t LORDS_KEY_DELETE = 211;
constexpr uint32_t LORDS_KEY_LEFT = 203;
constexpr uint32_t LORDS_KEY_RIGHT = 205;

// The current player's units, or null.
const Utility::EntitySmartVector* PlayerUnits() {
    // A missing player manager, current kingdom or observer each leads to null, so callers have to
    // test the result before looping.
    const PlayerManager* players = PlayerManager::Get();
    const Kingdom* kingdom = players ? players->GetCurrentKingdom() : nullptr;
    const UnitsObserver* observer = UnitsObserver::Get();
    return observer && kingdom ? observer->Units(kingdom->GetDescriptor()) : nullptr;
}

bool HasEmptyLordId(const xEntity::eEntity* entity) {
    // An entity that is not a unit gives false, so it can never pass for a choosable hero.
    const Unit* unit = Unit::FromEntity(entity);
    return unit && !unit->IsLord();
}

// Clears the caller's link as well as deleting the entity. An empty link is accepted, which lets
// ProcessClose and then Shutdown both call this for m_hintLord.
void DeleteEntity(eSoftLink<xEntity::eEntity>& link) {
    if (xEntity::eEntity* entity = link.Get()) xEntity::Delete(entity);
    link.Set(nullptr);
}

// Every profile entry of the running campaign, or every entry without one.
template <class Visit>
void ForCampaignEntries(Visit&& visit) {
    ProfileManager* profiles = Application::Instance().GetProfileManager();
    if (!profiles) return;
    CampaignsManager* campaigns = Application::Instance().GetCampaignsManager();
    const Campaigns::Campaign* campaign = campaigns ? campaigns->GetCurrentCampaign() : nullptr;
    // Entries are handed out by reference, so what a visitor changes, as ApplyName does with a
    // name, is changed in the profile's own statistics and not in a copy.
    CampaignStatistics& statistics = profiles->GetProfile().Statistics();
    for (int i = 0; i < statistics.Count(); ++i) {
        CampaignStatisticInfo& entry = statistics.At(i);
        if (campaign && entry.name != campaign->Name()) continue;
        // The visitor steers the loop: true moves on to the next matching entry, false ends the
        // search.
        if (!visit(entry)) return;
    }
}

LordsTransferWindow* TransferWindow() { return LordsTransferWindow::Existing(); }

// Turns a window method without parameters into a GUI action. The method is a template argument,
// so a further button needs just one more registration; without a window the action does nothing.
template <void (LordsTransferWindow::*STEP)()>
class LordsTransferCall : public GUI::Action {
public:
    explicit LordsTransferCall(const char* name) : Action(true) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        if (LordsTransferWindow* window = TransferWindow()) (window->*STEP)();
    }
};

class LordsTransferWindowUnlord : public GUI::Action {
public:
    LordsTransferWindowUnlord() : Action(true) { m_name = "LordsTransferWindowUnlord"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        if (LordsTransferWindow* window = TransferWindow()) {
            // Emptying the slot also refills the hero list. PickHero then drops the displayed
            // stored lord and leaves rename mode, both before it looks up the id.
            window->SetSelectedLord(nullptr);
            window->PickHero("");
        }
    }
};

class RenameEditKeyDownAction : public GUI::Action {
public:
    RenameEditKeyDownAction() : Action(true) { m_name = "RenameEditKeyDownAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        LordsTransferWindow* window = TransferWindow();
        const GUI::PropertyValue* key = GetParameters().Find("key_code");
        if (!window || !key || key->GetType() != GUI::VT_INT) return;
        // Return applies the typed name, while Escape merely toggles the mode back and so discards
        // the text.
        if (key->GetInt() == MenuKeys::KEY_RETURN)
            window->CommitRename();
        else if (key->GetInt() == MenuKeys::KEY_ESCAPE)
            window->ToggleRename();
    }
};

void ClickListItem(const GUI::Action& action, GUI::BaseComponent* list, GUI::BaseComponent* item) {
    LordsTransferWindow* window = TransferWindow();
    if (!window || !item) return;
    // The slot is tested before the mouse button and the list, so a click on it counts with either
    // button and needs no list.
    if (item->GetName() == LordsTransferWindow::kSlot) {
        window->ClickSelectedLord();
        return;
    }
    if (GUI::IsRMBSelection(action.GetParameters()) || !list) return;
    // The tag identifies the row's subject: PickHero looks it up as an entity id, and
    // PickStoredLord tries an entity id first and then a record's mission.
    const std::string tag = item->GetPropertyValue<std::string>("tag");
    if (list->GetName() == LordsTransferWindow::kHeroesList)
        window->PickHero(tag);
    else if (list->GetName() == LordsTransferWindow::kGraveyardList)
        window->PickStoredLord(tag);
}

class LordsTransferWindowListItemClick : public GUI::Action {
public:
    LordsTransferWindowListItemClick() : Action(true) { m_name = "LordsTransferWindowListItemClick"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent* list, GUI::BaseComponent* item, const GUI::InputEvent*) override {
        ClickListItem(*this, list, item);
    }
};

class LordsTransferWindowListItemDbClick : public GUI::Action {
public:
    LordsTransferWindowListItemDbClick() : Action(true) { m_name = "LordsTransferWindowListItemDbClick"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent* list, GUI::BaseComponent* item, const GUI::InputEvent*) override {
        // The single-click handling has to come first, because it sets the candidate that
        // OnTransferClick promotes. After a double click on a stored lord there is no candidate,
        // so the transfer does nothing.
        ClickListItem(*this, list, item);
        if (LordsTransferWindow* window = TransferWindow()) window->OnTransferClick();
    }
};

}  // namespace

LordsTransferWindow::LordsTransferWindow()
    : BaseWindow(kWindowName), m_disbandKey(GUI::HotKey(MenuKeys::Key(LORDS_KEY_DELETE)), this, kDisbandButton) {
    // This runs before the two panels exist, so SetSelectedLord and the FillLists it calls must
    // not use m_card or m_hint.
    SetSelectedLord(nullptr);
    m_card = std::make_unique<EntityCardPanel>(this);
    m_hint = std::make_unique<HintPanel>(this);
    m_hint->SetupForLordsTransfer();
}

LordsTransferWindow::~LordsTransferWindow() = default;

void LordsTransferWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new RenameEditKeyDownAction);
    actions.RegisterAction(new LordsTransferCall<&LordsTransferWindow::RequestClose>("LordsTransferWindowClose"));
    actions.RegisterAction(new LordsTransferCall<&LordsTransferWindow::RequestBack>("LordsTransferWindowBack"));
    // RequestBack and RequestClose hand this name and the next one to the message box as its
    // action, so the strings must match those used there.
    actions.RegisterAction(new LordsTransferCall<&LordsTransferWindow::ProcessBack>("LordsTransferWindowProcessBack"));
    actions.RegisterAction(new LordsTransferCall<&LordsTransferWindow::ProcessClose>("LordsTransferWindowProcessClose"));
    actions.RegisterAction(new LordsTransferCall<&LordsTransferWindow::CommitRename>("LordsTransferWindowRename"));
    actions.RegisterAction(new LordsTransferCall<&LordsTransferWindow::OnTransferClick>("LordsTransferWindowTransfer"));
    actions.RegisterAction(new LordsTransferWindowUnlord);
    actions.RegisterAction(new LordsTransferWindowListItemClick);
    actions.RegisterAction(new LordsTransferWindowListItemDbClick);
}

bool LordsTransferWindow::Open() {
    // A failed opening leaves before BeginPause; the pause has its counterpart in Shutdown, which
    // would not run for a window that never opened.
    if (!GUI::LogicWindow::Open(2, 0)) return false;
    m_hint->SetActive(true);
    BeginPause(this);
    // The order matters: the kingdom's lords are stored before the profile is read, CollectLords
    // finds the mission lord before it is selected, and FillLists needs both the selection and
    // m_missionName to leave that lord out of the lists.
    StoreKingdomLords();
    std::vector<LordRecord> lords;
    lords.reserve(MAX_LORDS);
    CollectLords(lords);
    SetSelectedLord(m_missionLord.Get());
    FillLists(true, lords, true);
    for (int twice = 0; twice < 2; ++twice) LeaveRenameMode();
    return true;
}

// Finds the current mission's lord and copies the stored records. A living unit whose lord id
// equals the mission text is preferred; only without one is the lord spawned from its record. The
// members and the output are cleared first, so they are empty even when there is no profile
// manager.
void LordsTransferWindow::CollectLords(std::vector<LordRecord>& out) {
    m_missionLord.Set(nullptr);
    m_missionName.clear();
    out.clear();
    if (!Application::Instance().GetProfileManager()) return;
    CampaignsManager* campaigns = Application::Instance().GetCampaignsManager();
    const Campaigns::Campaign* campaign = campaigns ? campaigns->GetCurrentCampaign() : nullptr;
    const std::string mission = campaign ? std::string(campaign->Text(campaigns->data.currentMission)) : std::string();
    std::set<std::string> lordIds;
    if (const Utility::EntitySmartVector* units = PlayerUnits()) {
        for (xEntity::eEntity* entity : *units) {
            const Unit* unit = Unit::FromEntity(entity);
            if (!unit || !unit->IsLord()) continue;
            lordIds.insert(unit->GetLordId());
            if (unit->GetLordId() == mission) {
                m_missionLord = entity;
                m_missionName = mission;
            }
        }
    }
    ForCampaignEntries([&](CampaignStatisticInfo& entry) {
        // Each visited entry replaces the list instead of adding to it, and at most MAX_LORDS
        // records are taken from it.
        out.assign(entry.lords.begin(), entry.lords.begin() + std::min<size_t>(entry.lords.size(), MAX_LORDS));
        // With the mission lord already known the search ends here, after this entry's records
        // have been copied.
        if (m_missionLord.Get()) return false;
        const eTag tag(mission);
        const auto stored = std::find_if(out.begin(), out.end(), [&](const LordRecord& lord) { return lord.mission == tag; });
        // The name is passed by reference, so m_missionName is filled only when the spawn
        // succeeds.
        if (stored != out.end() && !lordIds.contains(stored->mission.str())) m_missionLord = SpawnStoredLord(*stored, m_missionName);
        return true;
    });
}

// Creates a hero from a record and announces it with an event once it exists. On failure it
// returns null, sends nothing and leaves the name untouched. The callers keep the hero in a link
// and must delete it through that link later.
xEntity::eEntity* LordsTransferWindow::SpawnStoredLord(const LordRecord& record, std::string& name) {
    xEntity::eEntity* hero = SpawnLordAtOrigin(record);
    if (!hero) return nullptr;
    eEvent(EV_LORD_SPAWNED, std::make_unique<xEntity::eEntityEventData>(hero)).Send();
    name = record.mission.str();
    return hero;
}

bool LordsTransferWindow::HasChoosableHero(const Utility::EntitySmartVector* units) {
    // Without units there is nothing to choose, so RequestClose and RequestBack go ahead without
    // asking.
    if (!units) return false;
    return std::any_of(units->begin(), units->end(), [](const xEntity::eEntity* entity) {
        return EntityClasses::IsHero(entity) && HasEmptyLordId(entity);
    });
}

void LordsTransferWindow::SetSelectedLord(xEntity::eEntity* hero) {
    // The candidate is dropped on every call, even one that returns early below, so a caller that
    // still needs it must copy it first, as OnTransferClick does.
    m_candidate.Set(nullptr);
    SetChildVisible(kSlot, hero != nullptr);
    SetChildVisible(kDisbandButton, hero != nullptr);
    if (!hero) SetSlotPicked(false);
    // Selecting the same hero again stops here without redrawing. ApplyName therefore empties
    // m_selectedLord first to force a refresh, while a null hero always goes on and refreshes the
    // slot and lists.
    if (hero && hero == m_selectedLord.Get()) return;
    m_selectedLord = hero;
    // FillLists offers only heroes that are not lords. The mission lord gives up its lord id here,
    // so that it can be offered among the heroes once it leaves the slot.
    if (hero && hero == m_missionLord.Get())
        if (Unit* unit = Unit::FromEntity(hero)) unit->SetLordId("");
    FillUnitSlot(GetName(), kSlot, hero, 0);
    // This has to follow the assignment of m_selectedLord, because the hero list skips whichever
    // hero that link holds. The stored list is untouched, so an empty record list will do.
    FillLists(false, {}, false);
}

// Rebuilds the hero list on each call, but the stored list only on request; without refillStored
// the given lords are ignored. Selection is switched off in a list while its rows change and
// switched on again afterwards.
void LordsTransferWindow::FillLists(bool refillStored, const std::vector<LordRecord>& lords, bool clearHeroSelection) {
    const ControlsListWrap stored = GetList(*this, kGraveyardList, refillStored);
    const ControlsListWrap heroes = GetList(*this, kHeroesList, true);
    if (refillStored) stored.DisableSelection();
    heroes.DisableSelection();
    int heroCount = 0;
    if (const Utility::EntitySmartVector* units = PlayerUnits()) {
        for (xEntity::eEntity* entity : *units) {
            if (entity == m_selectedLord.Get() || !EntityClasses::IsHero(entity) || !HasEmptyLordId(entity)) continue;
            const Level* level = GetEntityLevelExtender(entity);
            // The counter is the row index here and the number of rows after the loop. The actor
            // id text identifies the row, and a hero without a level gets an empty level text.
            FillStatusObjectRow(heroes, heroCount++, EntityImageKeyOrEmpty(entity), std::to_string(entity->ActorId()),
                                level ? std::to_string(level->GetLevel()) : std::string(), false, false);
        }
    }
    if (refillStored) {
        std::vector<LordRecord> sorted = lords;
        // Orders by unit type ascending, then by level descending: B level 3, A level 1, B level 7
        // becomes A 1, B 7, B 3. Being stable, the sort keeps records that tie in their stored
        // order.
        std::stable_sort(sorted.begin(), sorted.end(), [](const LordRecord& a, const LordRecord& b) {
            return a.unitType.str() != b.unitType.str() ? a.unitType.str() < b.unitType.str() : a.unitLevel > b.unitLevel;
        });
        int storedCount = 0;
        // The mission lord is left out, since that hero is already in the slot or among the
        // heroes. The index advances only for rows written: four records including the mission
        // lord's fill rows 0 to 2 and give a count of 3.
        for (const LordRecord& lord : sorted)
            if (lord.mission.str() != m_missionName) FillLordRow(stored, storedCount++, lord);
        stored.SetItemsCount(storedCount);
        stored.SortItems(true);
        stored.EnableSelection();
    }
    heroes.SetItemsCount(heroCount);
    heroes.SortItems(true);
    heroes.EnableSelection();
    if (clearHeroSelection && heroCount > 0) heroes.ClearSelection();
    // With no hero to transfer the button stays visible but cannot be pressed.
    if (heroCount == 0) {
        SetChildVisible(kTransferButton, true);
        SetChildActive(kTransferButton, false);
    }
}

void LordsTransferWindow::OnTransferClick() {
    // The local copy is needed because SetSelectedLord empties m_candidate before doing anything
    // else.
    xEntity::eEntity* candidate = m_candidate.Get();
    if (!candidate) return;
    SetSelectedLord(candidate);
    m_candidate.Set(nullptr);
    if (GUI::VisualWindow* visual = GetVisualWindow()) visual->SetFocusedComponentByName(kProceedButton);
}

// Removes the temporary hero together with its record tag, so that the tag never names a hero that
// is gone. The counter restarts at -1 because PickStoredLord increments it before each comparison,
// which makes the first record 0.
void LordsTransferWindow::ForgetShownLord() {
    DeleteEntity(m_shownLord);
    m_shownRecord = eTag();
    m_recordCounter = -1;
}

void LordsTransferWindow::LeaveRenameMode() {
    // Setting the flag first makes the toggle end in the off state whatever the mode was, with the
    // label shown and the edit box hidden. Text typed so far is not applied.
    m_renameMode = true;
    ToggleRename();
}

void LordsTransferWindow::SetSlotPicked(bool picked) {
    SetChildVisible(kSlotPicked, picked);
    GUI::AutoChangeProperty(this, kSlot).Set("color", picked ? "TRANS75" : "WHILE");
}

void LordsTransferWindow::SetTransferButton(bool active) {
    SetChildVisible(kTransferButton, true);
    SetChildActive(kTransferButton, active);
}

void LordsTransferWindow::PickHero(const std::string& idText) {
    // ApplyName prefers the displayed stored lord over the candidate, so that lord has to go
    // before a rename can reach the hero picked here.
    ForgetShownLord();
    LeaveRenameMode();
    xEntity::eEntity* hero = FindEntityByIdText(idText);
    if (!hero) {
        m_card->Hide();
        return;
    }
    // Only one list may show a selection, so picking in one clears the other; PickStoredLord does
    // the same in reverse.
    GetList(*this, kGraveyardList, false).DeselectAllItems(false);
    SetTransferButton(true);
    SetSlotPicked(false);
    m_card->ShowEntity(hero);
    m_candidate = hero;
}

void LordsTransferWindow::PickStoredLord(const std::string& tagText) {
    // A stored lord can be viewed but not transferred, so the candidate is cleared and the
    // transfer button is disabled below.
    m_candidate.Set(nullptr);
    SetSlotPicked(false);
    GetList(*this, kHeroesList, false).DeselectAllItems(false);
    SetTransferButton(false);
    LeaveRenameMode();
    // A tag that names a living entity needs no temporary hero. ClickSelectedLord relies on this
    // branch when it passes the selected lord's actor id.
    if (xEntity::eEntity* entity = FindEntityByIdText(tagText)) {
        m_card->ShowEntity(entity);
        return;
    }
    ForCampaignEntries([&](CampaignStatisticInfo& entry) {
        for (const LordRecord& record : entry.lords) {
            ++m_recordCounter;
            if (record.mission.str() != tagText) continue;
            std::string name;
            // The new hero is made before the old one is deleted, so a failed spawn leaves the
            // previous hero and its record tag paired.
            if (xEntity::eEntity* hero = SpawnStoredLord(record, name)) {
                DeleteEntity(m_shownLord);
                m_shownLord = hero;
                m_shownRecord = record.mission;
                m_card->ShowEntity(hero);
            } else if (xEntity::eEntity* before = m_shownLord.Get()) {
                // The hero shown before stays with its own record.
                m_card->ShowEntity(before);
            }
            // The first matching record ends the search, whether or not its hero could be made.
            return false;
        }
        return true;
    });
}

xEntity::eEntity* LordsTransferWindow::ShowStoredLordHint(const std::string& tagText) {
    xEntity::eEntity* hero = nullptr;
    // A hero that already exists for this tag is reused, first the displayed one and then the last
    // hinted one; only otherwise is one spawned. The returned hero still belongs to the window,
    // and null means no record matched or the spawn failed.
    if (m_shownLord.Get() && m_shownRecord.str() == tagText)
        hero = m_shownLord.Get();
    else if (m_hintLord.Get() && m_hintRecord.str() == tagText)
        hero = m_hintLord.Get();
    else
        ForCampaignEntries([&](CampaignStatisticInfo& entry) {
            for (const LordRecord& record : entry.lords) {
                if (record.mission.str() != tagText) continue;
                std::string name;
                // Hovering along the list keeps one such hero, not one per row passed.
                if ((hero = SpawnStoredLord(record, name))) {
                    DeleteEntity(m_hintLord);
                    m_hintLord = hero;
                    m_hintRecord = record.mission;
                }
                return false;
            }
            return true;
        });
    if (hero) m_hint->ShowEntityHint(hero, false, false);
    return hero;
}

void LordsTransferWindow::ClickSelectedLord() {
    xEntity::eEntity* lord = m_selectedLord.Get();
    if (!lord) return;
    // The call order matters: PickStoredLord shows the card but also unmarks the slot, so the slot
    // can only be marked as picked after it returns.
    PickStoredLord(std::to_string(lord->ActorId()));
    ForgetShownLord();
    SetSlotPicked(true);
    SetTransferButton(false);
    GetList(*this, kGraveyardList, false).DeselectAllItems(false);
}

void LordsTransferWindow::ToggleRename() {
    m_renameMode = !m_renameMode;
    SetChildVisible(kNameEdit, m_renameMode);
    SetChildVisible(kNameLabel, !m_renameMode);
    // Leaving the mode ends here; only entering it copies the current caption into the edit box.
    if (!m_renameMode) return;
    GUI::BaseComponent* label = GUI::Application::Instance().FindComponent(GetName(), kNameLabel);
    if (!label) {
        xDebug::Error(kLordsTransferSource, __LINE__, std::string("Failed find control ") + kNameLabel + " in window " + GetName());
        return;
    }
    std::string caption = label->GetPropertyValue<std::string>("caption");
    // The caption may carry markup tags, which must not become part of the name being edited.
    GUI::StripTags(caption);
    SetChildText(kNameEdit, caption);
}

void LordsTransferWindow::CommitRename() {
    // One action both starts and finishes a rename. The first call turns the mode on and focuses
    // the edit box; the second turns it off and applies the text, unless that is empty, which
    // keeps the old name.
    ToggleRename();
    if (m_renameMode) {
        if (GUI::VisualWindow* visual = GetVisualWindow()) visual->SetFocusedComponentByName(kNameEdit);
        return;
    }
    const std::string text = GetChildText(kNameEdit);
    if (!text.empty()) ApplyName(text);
}

void LordsTransferWindow::ApplyName(const std::string& text) {
    if (text.empty()) return;
    // The target is the displayed stored lord, else the candidate, else the lord in the slot; with
    // none of them the text is dropped.
    xEntity::eEntity* target = m_shownLord.Get();
    if (!target) target = m_candidate.Get();
    if (!target) target = m_selectedLord.Get();
    if (!target) return;
    NameExtender* names = NameExtender::FromEntity(target);
    if (!names) {
        xDebug::Warning(0, kLordsTransferSource, __LINE__, format("NameExtender was not found for unit '%1%'", target->RawId().c_str()));
        return;
    }
    names->GetLocName().SetLocalizedName(text);
    if (target == m_selectedLord.Get()) {
        // Without emptying the link first, SetSelectedLord would see the same hero and return
        // before redrawing the slot with the new name.
        m_selectedLord.Set(nullptr);
        SetSelectedLord(target);
    }
    // The displayed hero is temporary, so its name must also be written to the profile record. The
    // whole text goes into the name and the surname is cleared, or the old surname would remain
    // beside it.
    if (target == m_shownLord.Get()) {
        const eTag shown = m_shownRecord;
        ForCampaignEntries([&](CampaignStatisticInfo& entry) {
            for (LordRecord& record : entry.lords)
                if (record.mission == shown) {
                    record.name = text;
                    record.surname.clear();
                    return false;
                }
            return true;
        });
        // The records are copied again after the edit so that the rebuilt list has the new name,
        // and the row is then selected again by its record tag.
        std::vector<LordRecord> lords;
        CopyCampaignLords(lords);
        FillLists(true, lords, false);
        GetList(*this, kGraveyardList, false).SelectItemByNameFunc(shown.str(), false);
    }
    m_card->Hide();
    m_card->ShowEntity(target);
}

void LordsTransferWindow::RequestClose() {
    // Leaving needs no confirmation when a lord is selected or no hero could become one. Otherwise
    // the message box asks, and its action calls ProcessClose.
    if (m_selectedLord.Get() || !HasChoosableHero(PlayerUnits()))
        ProcessClose();
    else
        GUI::ShowLocalizedSystemMessageWithActions("#uiLordError", "#uiLordErrorHeader", "LordsTransferWindowProcessClose", nullptr);
}

void LordsTransferWindow::ProcessClose() {
    // The hero made for a hint is no unit of the player's to be stored.
    DeleteEntity(m_hintLord);
    std::string mission;
    // Storing must come before Shutdown, which deletes the mission lord and empties the selection.
    StoreCampaignLords(mission, m_selectedLord.Get());
    m_missionName.clear();
    Shutdown();
    GameStates::evDone.Send();
}

void LordsTransferWindow::RequestBack() {
    // The same condition as in RequestClose guards the way back, but the confirmation leads to
    // ProcessBack.
    if (m_selectedLord.Get() || !HasChoosableHero(PlayerUnits()))
        ProcessBack();
    else
        GUI::ShowLocalizedSystemMessageWithActions("#uiLordError", "#uiLordErrorHeader", "LordsTransferWindowProcessBack", nullptr);
}

void LordsTransferWindow::ProcessBack() {
    // Nothing is stored on this path, so the choice made in the slot is dropped before the
    // aftermath window returns.
    Shutdown();
    if (AftermathWindow* aftermath = AftermathWindow::Existing()) {
        aftermath->Reopen();
        aftermath->Replay();
    }
}

// Both exits end here. It releases the pause taken in Open, deletes the temporary heroes and the
// mission lord, then empties the slot and closes the panels and the window. Anything that still
// needs those heroes has to run earlier.
void LordsTransferWindow::Shutdown() {
    EndPause(this);
    ForgetShownLord();
    DeleteEntity(m_hintLord);
    m_hintRecord = eTag();
    DeleteEntity(m_missionLord);
    SetSelectedLord(nullptr);
    m_card->Close();
    m_hint->SetActive(false);
    Close();
}

int LordsTransferWindow::OnInput(const GUI::InputEvent& event) {
    // A result of 2 means the input is used up; while the editor is shown, all input ends here.
    if (guiMainPage::IsEditorShown() || BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    // Only the low byte identifies the key: a code of 0x1CB gives 0xCB, which is 203, the left
    // key.
    const uint32_t key = event.code & 0xFF;
    if (key == MenuKeys::KEY_RETURN) {
        GUI::HotKey enter(MenuKeys::Key(MenuKeys::KEY_RETURN));
        GUI::VisualWindow* visual = GetVisualWindow();
        GUI::VisualComponent* focused = visual ? visual->GetFocusedComponent() : nullptr;
        // Return goes to whichever component has the focus, which is why other steps move the
        // focus to the button that should come next.
        if (focused && enter.Process(focused, event)) return 2;
    }
    if (m_disbandKey.Process(event)) return 2;
    // The list keys below react on release only, so one press moves the selection by one row.
    if (!(event.flags & GUI::InputEvent::RELEASE)) return 0;
    GUI::VisualWindow* visual = GetVisualWindow();
    // Left and right step through the heroes, up and down through the stored lords. The focus
    // moves to the matching button, so a following Return goes to the transfer or the disband
    // button.
    if (key == LORDS_KEY_LEFT || key == LORDS_KEY_RIGHT) {
        const ControlsListWrap heroes = GetList(*this, kHeroesList, false);
        key == LORDS_KEY_LEFT ? heroes.SelectPrevItem() : heroes.SelectNextItem();
        if (visual) visual->SetFocusedComponentByName(kTransferButton);
    } else if (key == MenuKeys::KEY_UP || key == MenuKeys::KEY_DOWN) {
        const ControlsListWrap stored = GetList(*this, kGraveyardList, false);
        key == MenuKeys::KEY_UP ? stored.SelectPrevItem() : stored.SelectNextItem();
        if (visual) visual->SetFocusedComponentByName(kDisbandButton);
    }
    // Moving a selection still returns 0, so the event is not reported as used up.
    return 0;
}

}  // namespace Game::Ui
