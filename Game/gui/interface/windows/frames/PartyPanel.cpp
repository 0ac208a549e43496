/*
 * Shows a formed party of the current player and handles clicks on its leader and members. Fill
 * copies the heroes into display properties through MemberView and remembers the party by
 * m_partyId and m_kingdom, not by pointer. Later clicks use that pair to find the party again
 * through PartsObserver or to disband it, so they depend on an earlier Fill. Member rows carry the
 * hero's entity id as their tag, which the item action turns back into an entity.
 */
#include "Game/gui/interface/windows/frames/PartyPanel.h"

#include <cstdlib>
#include <vector>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/StdControls/SelectionType.h"
#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Units/Unit.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/Utility/SelectionQueries.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/ControlHelpers.h"
#include "Game/gui/guiHelpers/IconTexts.h"
#include "Game/gui/guiHelpers/TaskTexts.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/EntityCardPanel.h"
#include "Game/gui/interface/windows/frames/PartyUserActions.h"
#include "engine/core/Debug.h"
#include "engine/core/ObjectId.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/net/ApplyUserAction.h"

namespace Game::Ui {

namespace {

constexpr const char* kPartyPanelSource = "gui/interface/windows/frames/partyPanel";
// Passed as the kind in each SelectEntity call here.
constexpr int SELECT_KIND_UNIT = 2;

// What the leader's panel and a member's row show of a hero.
struct MemberView {
    std::string image;
    bool dead = false;
    std::string healthText;
    int healthValue = 0;
    std::string levelText;
    int levelProgress = 0;
    bool hasMana = false;
    std::string manaText;
    int manaValue = 0;
    std::string taskImage;
    bool lord = false;
};

// The fraction is cut, not rounded: 45 of 60 gives 75, 1 of 3 gives 33. A maximum of zero or less
// gives 0, which avoids the division.
int Percent(float value, float maximum) { return maximum > 0.0f ? static_cast<int>(value / maximum * 100.0f) : 0; }

// Gathers everything shown of one hero, for the leader panel and the rows alike. A missing Health,
// Level or Mana leaves the defaults, so such a hero has empty texts and zero bars.
MemberView ViewOf(const xEntity::eEntity* hero) {
    MemberView view;
    view.image = EntityImageKey(hero);
    view.dead = Death::IsUnitDead(hero);
    if (const Health* health = FindExtender<Health>(hero)) {
        view.healthText = FormatHealthText(hero, health->GetValue(), health->GetMax());
        view.healthValue = Percent(health->GetValue(), health->GetMax());
    }
    if (const Level* level = FindExtender<Level>(hero)) {
        view.levelText = std::to_string(level->GetLevel());
        view.levelProgress = static_cast<int>(level->GetProgressPercent());
    }
    if (const Mana* mana = Mana::Find(hero)) {
        // Having a Mana object at all decides this, not its amount: a hero with mana at 0 still
        // gets a bar.
        view.hasMana = true;
        view.manaText = FormatManaText(hero, mana->GetValue(), mana->GetMax());
        view.manaValue = Percent(mana->GetValue(), mana->GetMax());
    }
    TaskImageKey(AI::Behaviour::Find(hero), view.taskImage);
    const Unit* unit = Unit::FromEntity(hero);
    // An entity that is no Unit counts as no lord, as does a unit with an empty lord id.
    view.lord = unit && !unit->GetLordId().empty();
    return view;
}

bool IsCurrentPlayersKingdom(const KingdomDescriptor& kingdom) {
    const PlayerManager* players = PlayerManager::Get();
    const Kingdom* current = players ? players->GetCurrentKingdom() : nullptr;
    return current && current->GetDescriptor().GetName() == kingdom.GetName();
}

PartyPanel* MainWindowPartyPanel() {
    MainGameWindow* window = MainGameWindow::Existing();
    return window ? &window->GetPartyPanel() : nullptr;
}

// Reads the tags that Fill writes: "18" looks up entity 18, while empty text, trailing characters
// or a number from NONE upwards give null. The range test precedes the cast, so large numbers
// can't wrap onto a valid id.
xEntity::eEntity* EntityOfIdText(const std::string& text) {
    char* end = nullptr;
    const unsigned long id = std::strtoul(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || id >= eEntityObjectId::NONE) return nullptr;
    return xEntity::Find(eEntityObjectId(static_cast<unsigned short>(id)));
}

}  // namespace

// Falls back to the fixed main window name while m_window is not set, so properties can be
// addressed before then.
std::string PartyPanel::WindowName() const { return m_window ? m_window->GetName() : std::string(MainGameWindow::kWindowName); }

void PartyPanel::SetVisible(bool visible) {
    GUI::AutoChangeProperty batch(WindowName(), kPanelName);
    batch.SetBool("visible", visible);
}

bool PartyPanel::IsVisible() const {
    const GUI::PropertyValue value = GUI::Application::Instance().GetComponentPropertyValue(WindowName(), kPanelName, "visible");
    // An empty value, as opposed to a stored false, is also taken as hidden.
    if (value.IsEmpty()) return false;
    return value.GetBool();
}

void PartyPanel::HideAndReselect(bool reselect) {
    // Read before Hide, which would otherwise make the answer false every time and suppress the
    // reselect.
    const bool wasVisible = IsVisible();
    Hide();
    if (!reselect || !wasVisible) return;
    if (MainGameWindow* window = MainGameWindow::Existing()) window->Reselect(true);
}

// Shows the occupied slots of a party, the first as leader and the rest as rows. It hides the
// panel again for an empty party or one led by another kingdom's hero.
void PartyPanel::Fill(const AI::PartyData& slots, int partyId) {
    SetVisible(true);
    std::vector<xEntity::eEntity*> heroes;
    for (int i = 0; i < AI::PartyData::SLOTS; ++i)
        if (slots.Slot(i).IsOccupied()) heroes.push_back(slots.Slot(i).Owner());
    if (heroes.empty()) {
        SetVisible(false);
        return;
    }
    xEntity::eEntity* leader = heroes.front();
    const KingdomDescriptor& leaderKingdom = GetEntityKingdom(leader);
    if (!IsCurrentPlayersKingdom(leaderKingdom)) {
        SetVisible(false);
        return;
    }
    // Stored only after both early exits, so a refused party leaves the earlier id and kingdom in
    // place. The two belong together: FindShownLeader and DisbandShownParty need both to name the
    // party.
    m_partyId = partyId;
    m_kingdom = leaderKingdom;

    const std::string window = WindowName();
    const MemberView lead = ViewOf(leader);
    std::string taskText;
    TaskDisplayName(AI::Behaviour::Find(leader), taskText);
    const NameExtender* names = NameExtender::FromEntity(leader);
    {
        // The block ends this batch before the leader panel's batch begins, since the two address
        // different components.
        GUI::AutoChangeProperty batch(window);
        batch.SetString("party_task_text_caption", taskText).SetString("party_name_text", names ? names->Name() : std::string());
    }
    {
        GUI::AutoChangeProperty batch(window, kLeaderPanel);
        batch.SetString("party_unit_img", lead.image).SetBool("party_statate_RIP_vis", lead.dead);
        batch.SetString("party_unit_hp_text", lead.healthText).SetInt("party_unit_hp_value", lead.healthValue);
        batch.SetString("party_unit_lv_text", lead.levelText).SetBool("party_unit_manabar", lead.hasMana);
        batch.SetString("party_unit_mp_text", lead.manaText).SetInt("party_unit_mp_value", lead.manaValue);
        batch.SetBool("panel_lord_status_vis", lead.lord).SetBool("panel_leader_status_vis", true).SetBool("visible", true);
    }
    GUI::Application& application = GUI::Application::Instance();
    // The task icon is a nested child, so its texture is set on the component itself. If the panel
    // or the child is missing, the step is skipped and the rest of the party still shows.
    if (GUI::BaseComponent* self = application.FindComponent(window, kLeaderPanel))
        if (GUI::BaseComponent* image = self->FindChild("task_obj_img", true))
            image->SetPropertyValue("texture", GUI::PropertyValue(lead.taskImage));

    // The list is opened without clearing, so existing rows are overwritten in place and added or
    // removed only where the count differs.
    const ControlsListWrap list(window, kListName, false);
    int written = 0;
    // Hero 0 is the leader, so k starts at 1 and written runs one behind it: hero 1 goes to row 0.
    for (std::size_t k = 1; k < heroes.size(); ++k, ++written) {
        // Adds a row when the list runs out. With 2 rows left from before and 4 heroes, rows 0 and
        // 1 are reused and a third is added when written reaches 2.
        if (list.GetItemsCount() <= written) list.AddItem(false);
        const MemberView row = ViewOf(heroes[k]);
        GUI::AutoChangeProperty batch(list, written);
        // The decimal id is what a click hands to EntityOfIdText, so the two formats have to stay
        // the same.
        batch.SetString("tag", std::to_string(heroes[k]->Id().Value())).SetString("party_unit_img", row.image);
        batch.SetBool("party_statate_RIP_vis", row.dead).SetString("party_unit_hp_text", row.healthText);
        batch.SetInt("party_unit_hp_value", row.healthValue).SetString("party_unit_lv_text", row.levelText);
        batch.SetInt("party_unit_lv_value", row.levelProgress).SetBool("party_unit_manabar", row.hasMana);
        // For a hero without mana the row's old mana text stays, but party_unit_manabar was just
        // set to false.
        if (row.hasMana) batch.SetString("party_unit_mp_text", row.manaText).SetInt("party_unit_mp_value", row.manaValue);
        batch.SetString("party_unit_task_img", row.taskImage).SetBool("panel_lord_status_vis", row.lord);
        batch.SetBool("panel_leader_status_vis", false);
    }
    // Surplus rows go from the end, so the indexes of those still to be removed don't shift. With
    // 3 rows and 1 written, row 2 is removed and then row 1.
    for (int count = list.GetItemsCount(); count > written; --count) list.RemoveItem(count - 1);
    list.SortItems(true);
}

void PartyPanel::SelectMember(xEntity::eEntity* hero) {
    // The flag is set and the panel hidden before the hero is checked, so both happen for a null
    // hero too.
    m_memberSelected = true;
    SetVisible(false);
    if (!hero) {
        xDebug::Warning(0, kPartyPanelSource, __LINE__, "attempt to select party NULL-member");
        return;
    }
    // -1 stands for no shown party, as DisbandShownParty leaves it; the selection then stays as it
    // was.
    if (m_partyId == -1) return;
    SelectEntity(hero, SELECT_KIND_UNIT, 0, 0);
}

// Looks the party up anew on each call, so a party that has since ended gives null and no stale
// hero. A missing observer or leader gives null as well.
xEntity::eEntity* PartyPanel::FindShownLeader() const {
    AI::PartsObserver* observer = AI::PartsObserver::Get();
    const AI::Party* party = observer ? observer->FindParty(m_partyId, m_kingdom) : nullptr;
    if (!party) return nullptr;
    const AI::PartyMember* leader = party->Data().GetLeader();
    return leader ? leader->Owner() : nullptr;
}

void PartyPanel::ShowMemberCard(const std::string& idText) {
    // Empty text stands for the leader, whose icon passes no tag; other text must be an entity id.
    xEntity::eEntity* hero = idText.empty() ? FindShownLeader() : EntityOfIdText(idText);
    MainGameWindow* window = MainGameWindow::Existing();
    if (!hero) {
        xDebug::Warning(0, kPartyPanelSource, __LINE__, format("party member '%1%' was not found") % idText);
        return;
    }
    if (window) window->GetEntityCardPanel().ShowEntity(hero);
}

void PartyPanel::DisbandShownParty() {
    MainGameWindow* window = MainGameWindow::Existing();
    xEntity::eEntity* selected = window ? window->GetSelection().GetEntity() : nullptr;
    if (!selected) return;
    // The command is built while m_partyId still names the party; the id is reset only after it
    // has been issued.
    DisbandPartyUserAction disband(m_kingdom, m_partyId);
    ApplyUserAction(disband);
    m_partyId = -1;
    // Selects the entity picked up at the start again, so the interface is rebuilt for it without
    // the party.
    SelectEntity(selected, SELECT_KIND_UNIT, 0, 0);
}

namespace {

// A left click selects the member and a right click opens his card. Since the tag is read at the
// click, a reused row acts on the hero it shows now.
class PartyPanelItemSelect : public GUI::Action {
public:
    PartyPanelItemSelect() : GUI::Action(true) { m_name = "PartyPanelItemSelect"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) override {
        PartyPanel* panel = MainWindowPartyPanel();
        if (!panel || !component) return;
        if (GUI::IsLMBSelection(GetParameters()))
            panel->SelectMember(EntityOfIdText(GetTagProperty(*component)));
        else if (GUI::IsRMBSelection(GetParameters()))
            panel->ShowMemberCard(GetTagProperty(*component));
    }
};

class PartyLeaderIconLMBClick : public GUI::Action {
public:
    PartyLeaderIconLMBClick() : GUI::Action(true) { m_name = "PartyLeaderIconLMBClick"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        PartyPanel* panel = MainWindowPartyPanel();
        if (!panel) return;
        // Checked here because SelectMember would hide the panel and warn on null; with no leader
        // found, the click leaves the panel as it is.
        if (xEntity::eEntity* leader = panel->FindShownLeader()) panel->SelectMember(leader);
    }
};

class PartyLeaderIconRMBClick : public GUI::Action {
public:
    PartyLeaderIconRMBClick() : GUI::Action(true) { m_name = "PartyLeaderIconRMBClick"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        if (PartyPanel* panel = MainWindowPartyPanel()) panel->ShowMemberCard(std::string());
    }
};

class DisbandSelectedPartyAction : public GUI::Action {
public:
    DisbandSelectedPartyAction() : GUI::Action(true) { m_name = "DisbandSelectedPartyAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        if (PartyPanel* panel = MainWindowPartyPanel()) panel->DisbandShownParty();
    }
};

}  // namespace

void RegisterPartyPanelActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new PartyPanelItemSelect);
    actions.RegisterAction(new PartyLeaderIconLMBClick);
    actions.RegisterAction(new PartyLeaderIconRMBClick);
    actions.RegisterAction(new DisbandSelectedPartyAction);
}

}  // namespace Game::Ui
