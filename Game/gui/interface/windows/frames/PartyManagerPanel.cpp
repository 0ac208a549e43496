/*
 * Runs the party manager panel for one building, held as a soft link from Open to Close. Clicks
 * become user actions for that building, while Update rereads the builder's slots, adds the
 * pending heroes and refills the lists, buttons and hint. The three flags for empty pool, no
 * leader and no members are worked out during a refresh and read by UpdateHint, so the hint has to
 * come last. BeginWaiting and EndWaiting bracket a command on its way, and RefreshPool keeps the
 * buttons off in between.
 */
#include "Game/gui/interface/windows/frames/PartyManagerPanel.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/StdControls/SelectionType.h"
#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/AI/Parts/PartsBuilder.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/dynamic/RefreshDynamicControls.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/ControlHelpers.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/PartyUserActions.h"
#include "Game/gui/interface/windows/utils/ListRowFillers.h"
#include "Game/gui/interface/windows/utils/SelectedEntityInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/net/ApplyUserAction.h"

namespace Game::Ui {

namespace {

constexpr const char* kManagerPanelSource = "gui/interface/windows/frames/partyPanel_v2";
// The order must match the values array in SetButtonsActive, which pairs the two by index.
const char* const kButtons[] = {"BUTTON_OK", "BUTTON_RND", "BUTTON_clear"};

// Both stay null until RegisterTunables has run; GatherRadius and GatherCost fall back to the
// defaults until then.
xSet::eFloat* g_gatherRadius = nullptr;
xSet::eFloat* g_gatherCost = nullptr;

const char* WindowName() { return MainGameWindow::kWindowName; }

Kingdom* CurrentKingdom() {
    const PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentKingdom() : nullptr;
}

// A decimal entity id of a list item's tag; none for anything else.
eEntityObjectId EntityIdOfTag(const std::string& tag) {
    // The whole tag has to be a number: "18" gives 18, while "18x" stops at the x and is refused.
    // An empty tag needs its own test, because strtoul leaves end at the terminator there too. The
    // range is checked before the cast, so a large number is refused and not cut down to some
    // other entity's id.
    char* end = nullptr;
    const unsigned long id = std::strtoul(tag.c_str(), &end, 10);
    if (tag.empty() || *end != '\0' || id >= eEntityObjectId::NONE) return eEntityObjectId();
    return eEntityObjectId(static_cast<unsigned short>(id));
}

// Rows are written from index 0 and the item count is set afterwards, which drops rows left from a
// longer list. An empty vector therefore empties the list even when clear is false.
void FillHeroList(const char* listName, const std::vector<xEntity::eEntity*>& heroes, bool clear) {
    const ControlsListWrap list(WindowName(), listName, clear);
    int filled = 0;
    for (xEntity::eEntity* hero : heroes) FillUnitCardRow(list, filled++, hero);
    list.SetItemsCount(filled);
    list.SortItems(true);
}

// The hint's texts, each localized once.
const std::string& HintText(std::string& cache, const char* key) {
    // An empty cache means "not fetched yet"; once filled, the text is kept for the rest of the
    // process.
    if (cache.empty()) Localize(key, cache);
    return cache;
}

}  // namespace

PartyManagerPanel& PartyManagerPanel::Instance() {
    static PartyManagerPanel panel;
    return panel;
}

void PartyManagerPanel::RegisterTunables() {
    g_gatherRadius = &RegisterSimulationFloat("zqPartyGatherRadius", kDefaultRadius);
    g_gatherCost = &RegisterSimulationFloat("zqPartyGatherCost", kDefaultCost);
}

float PartyManagerPanel::GatherRadius() { return g_gatherRadius ? g_gatherRadius->Get() : kDefaultRadius; }
float PartyManagerPanel::GatherCost() { return g_gatherCost ? g_gatherCost->Get() : kDefaultCost; }

xEntity::eEntity* PartyManagerPanel::OwnSelectedBuilding() {
    MainGameWindow* window = MainGameWindow::Existing();
    xEntity::eEntity* selected = window ? window->GetSelection().GetEntity() : nullptr;
    const Kingdom* current = CurrentKingdom();
    // Kingdoms are compared by descriptor name. Without a current player's kingdom nothing counts
    // as own, so callers get null and do nothing.
    if (!selected || !current || GetEntityKingdom(selected).GetName() != current->GetDescriptor().GetName()) return nullptr;
    return selected;
}

std::vector<xEntity::eEntity*> PartyManagerPanel::BuildPool(const xEntity::eEntity* building) {
    std::vector<xEntity::eEntity*> pool;
    const AI::PartsBuilder* builder = building ? FindExtender<AI::PartsBuilder>(building) : nullptr;
    // A full party yields an empty pool even if heroes are still answering the call, since none of
    // them could be added.
    if (!builder || !builder->CanAddMember()) return pool;
    const AI::PartyData& party = builder->Data();
    const float radius = GatherRadius();
    const Vec3& centre = building->Position();
    for (xEntity::eEntity* hero : builder->Heroes()) {
        if (!hero) continue;
        bool member = false;
        // A slot is asked for its owner only after IsOccupied. Members are left out by entity id,
        // so a hero never stands in the pool and in a slot at once.
        for (int i = 0; i < AI::PartyData::SLOTS && !member; ++i)
            member = party.Slot(i).IsOccupied() && party.Slot(i).Owner()->Id() == hero->Id();
        if (member) continue;
        const Vec3& at = hero->Position();
        const float dx = at.x - centre.x, dy = at.y - centre.y, dz = at.z - centre.z;
        // Squared distances avoid the square root, and the edge counts as inside. With radius 15 a
        // hero offset by (9, 12, 0) gives 81 + 144 = 225, which is not greater than 225, so he
        // stays in the pool.
        if (dx * dx + dy * dy + dz * dz > radius * radius) continue;
        pool.push_back(hero);
    }
    return pool;
}

void PartyManagerPanel::SetVisible(bool visible) {
    // The panel keeps its own copy of the flag, since Update decides by it whether to refresh.
    m_visible = visible;
    GUI::AutoChangeProperty batch(WindowName());
    batch.SetBool(kVisibleProperty, visible);
}

void PartyManagerPanel::SetButtonsActive(bool ok, bool random, bool clear) {
    const bool values[] = {ok, random, clear};
    for (int i = 0; i < 3; ++i) {
        GUI::AutoChangeProperty batch(WindowName(), kButtons[i]);
        batch.SetBool("active", values[i]);
    }
}

// Switches the buttons and the lists together, without regard to what the party allows;
// RefreshPool later sets the buttons by the actual conditions.
void PartyManagerPanel::EnableControls(bool enable) {
    SetButtonsActive(enable, enable, enable);
    for (const char* list : {kPoolList, kMembersList, kLeaderList}) {
        GUI::AutoChangeProperty batch(WindowName(), list);
        batch.SetBool("active", enable);
    }
}

void PartyManagerPanel::Open() {
    m_building.Set(OwnSelectedBuilding());
    if (!m_building.Get()) {
        // The link was just set to null, so this Close hides the panel and clears the pending
        // heroes but sends no cancel.
        Close();
        return;
    }
    m_waitingForAction = false;
    EnableControls(true);
    // EnableControls has just switched on the buttons along with the lists. They go off again
    // here, and the RefreshMembers call below turns on those whose conditions hold.
    SetButtonsActive(false, false, false);
    SetVisible(true);
    // Passing true empties each list as the temporary wrapper is built. The pool list is not among
    // them because RefreshMembers refills it.
    for (const char* list : {kLeaderList, kMembersList, kSecondPoolList}) ControlsListWrap(WindowName(), list, true);
    RefreshMembers(AI::PartyData());
    // RefreshMembers may have found heroes in the pool and cleared m_poolEmpty. Setting the three
    // flags again makes the panel start with the opening hint; the next Update works them out
    // anew.
    m_poolEmpty = m_noLeader = m_noMembers = true;
    UpdateHint();
}

// May be called repeatedly: the building is forgotten after the cancel is sent, so a second call
// sends nothing. The command needs the building's id, hence the link is cleared last.
void PartyManagerPanel::Close() {
    m_pending.clear();
    SetVisible(false);
    if (xEntity::eEntity* building = m_building.Get()) {
        ApprovePartyUserAction cancel(building->Id(), false);
        ApplyUserAction(cancel);
        m_building.Set(nullptr);
    }
}

void PartyManagerPanel::Update() {
    if (!m_building.Get()) {
        Close();
        return;
    }
    if (!m_visible || !IsMainGameWindowOnTop()) return;
    // Reset beforehand because RefreshFromBuilder does nothing for a building without a
    // PartsBuilder; the hint then falls back to the opening text and not to the last party's
    // state.
    m_noMembers = m_noLeader = m_poolEmpty = true;
    RefreshFromBuilder();
    UpdateHint();
}

// Fills the pool list and decides the three buttons from the builder's own slots. Pending heroes
// do not count here, so OK stays off until the second member has really taken a slot.
void PartyManagerPanel::RefreshPool() {
    m_poolEmpty = true;
    xEntity::eEntity* building = m_building.Get();
    const std::vector<xEntity::eEntity*> pool = BuildPool(building);
    FillHeroList(kPoolList, pool, false);
    m_poolEmpty = pool.empty();
    // Update keeps calling this while a command is on its way, so without the waiting test the
    // buttons would come back on before EndWaiting.
    if (!building || m_waitingForAction) {
        SetButtonsActive(false, false, false);
        return;
    }
    const Kingdom* current = CurrentKingdom();
    if (!current) return;
    const bool own = SelectedEntityInfo::IsOwnBuildingReady(building, true, false);
    const AI::PartsBuilder* builder = FindExtender<AI::PartsBuilder>(building);
    const bool enough = builder && builder->Data().CountOccupied() > 1;
    const AI::PartyMember* leader = builder ? builder->Data().GetLeader() : nullptr;
    // Money equal to the cost is enough: 150 against a cost of 150 passes, 149 does not.
    const bool ok = own && current->Get(TreasureKeeper::MONEY) >= GatherCost() && enough;
    const bool random = own && builder && builder->CanAddMember() && !pool.empty();
    const bool clear = leader && leader->IsOccupied();
    SetButtonsActive(ok, random, clear);
}

// Shows the occupied slots in slot order, followed by the pending heroes; the first of them goes
// to the leader list and the others to the member list. With A and B in slots and C pending, A
// leads and B and C are members. With nothing but C pending, C is shown as leader.
void PartyManagerPanel::RefreshMembers(const AI::PartyData& slots) {
    m_noLeader = m_noMembers = true;
    RefreshPool();
    std::vector<xEntity::eEntity*> heroes;
    for (int i = 0; i < AI::PartyData::SLOTS; ++i)
        if (slots.Slot(i).IsOccupied()) heroes.push_back(slots.Slot(i).Owner());
    for (xEntity::eEntity* hero : PendingHeroes()) heroes.push_back(hero);
    // The end iterator moves on by one only if there is a hero, so an empty party gives an empty
    // leader list and no step past the end.
    const std::vector<xEntity::eEntity*> leader(heroes.begin(), heroes.begin() + (heroes.empty() ? 0 : 1));
    FillHeroList(kLeaderList, leader, false);
    // Returning here also protects the begin() + 1 below, which is not valid on an empty vector.
    if (heroes.empty()) {
        ControlsListWrap(WindowName(), kMembersList, false).SetItemsCount(0);
        return;
    }
    m_noLeader = false;
    FillHeroList(kMembersList, std::vector<xEntity::eEntity*>(heroes.begin() + 1, heroes.end()), false);
    m_noMembers = heroes.size() < 2;
}

void PartyManagerPanel::RefreshFromBuilder() {
    const AI::PartsBuilder* builder = m_building.Get() ? FindExtender<AI::PartsBuilder>(m_building.Get()) : nullptr;
    if (builder) RefreshMembers(builder->Data());
}

void PartyManagerPanel::UpdateHint() {
    // The texts are static so that a hint refreshed on each Update is not localized again each
    // time.
    static std::string open, addLeader, addHero, cost;
    std::string text;
    // The cases follow the steps of forming a party. Nobody anywhere gives the opening text,
    // heroes in the pool but no leader ask for a leader, a leader alone asks for another hero, and
    // a leader with members shows the cost. The cost loses its fraction in the cast, so 150.0
    // reads "$150".
    if (m_noLeader && m_poolEmpty && m_noMembers)
        text = HintText(open, "#uiPartyOpen");
    else if (m_noLeader && !m_poolEmpty)
        text = HintText(addLeader, "#uiPartyAddLeader");
    else if (!m_noLeader && m_noMembers)
        text = HintText(addHero, "#uiPartyAddHero");
    else
        text = (format("%1% $%2%") % HintText(cost, "#uiGatherPartyCost") % static_cast<int>(GatherCost())).str();
    GUI::AutoChangeProperty batch(WindowName());
    batch.SetString(kHintProperty, text);
}

void PartyManagerPanel::Approve() {
    xEntity::eEntity* building = m_building.Get();
    if (!building) return;
    // The approval has to go out before Close, because Close sends a cancel for the same building
    // and would otherwise end the gathering first.
    ApprovePartyUserAction approve(building->Id(), true);
    ApplyUserAction(approve);
    Close();
    RefreshDynamicControls(false, true);
}

void PartyManagerPanel::RandomFill() {
    xEntity::eEntity* building = m_building.Get();
    if (!building) return;
    // Pending heroes are dropped before the command, so that RefreshMembers doesn't list them
    // beside the heroes the random fill puts into the slots.
    m_pending.clear();
    RandomFillPartyUserAction fill(building->Id());
    ApplyUserAction(fill);
}

void PartyManagerPanel::ClearParty() {
    xEntity::eEntity* building = m_building.Get();
    if (!building) return;
    m_pending.clear();
    ClearPartyUserAction clear(building->Id());
    ApplyUserAction(clear);
}

// Names are compared in lower case, unlike kPoolList and its neighbours, so a caller must lower
// the name first, as SendingListName does. Any other name ends in the warning and sends nothing.
void PartyManagerPanel::OnListItemClick(const std::string& listName, const std::string& tag) {
    if (listName == "party_pool_list")
        AddMember(tag);
    else if (listName == "party_selected_list2" || listName == "comander_party_selected_list")
        RemoveMember(tag);
    else
        xDebug::Warning(0, kManagerPanelSource, __LINE__, format("OnListItemClick called for unexpected list: '%1%'") % listName);
}

void PartyManagerPanel::AddMember(const std::string& tag) {
    xEntity::eEntity* building = m_building.Get();
    if (!building) return;
    AddPartyMemberUserAction add(building->Id(), EntityIdOfTag(tag));
    ApplyUserAction(add);
}

void PartyManagerPanel::RemoveMember(const std::string& tag) {
    xEntity::eEntity* building = m_building.Get();
    if (!building) return;
    const eEntityObjectId id = EntityIdOfTag(tag);
    // The tag holds an entity id but the command wants the actor id, so the hero has to be found
    // first. A malformed tag or a vanished hero ends the click without a command.
    xEntity::eEntity* hero = id.IsNone() ? nullptr : xEntity::Find(id);
    if (!hero) return;
    RemovePartyMemberUserAction remove(building->Id(), hero->ActorId());
    ApplyUserAction(remove);
}

bool PartyManagerPanel::KingdomMatches(const xEntity::eEntity* hero) const {
    const xEntity::eEntity* building = m_building.Get();
    return building && hero && GetEntityKingdom(hero).GetName() == GetEntityKingdom(building).GetName();
}

bool PartyManagerPanel::AddPending(xEntity::eEntity* hero) {
    // This also rules out a null hero and a missing building, so the Update below can't take its
    // closing path for lack of one.
    if (!KingdomMatches(hero)) return false;
    for (const auto& link : m_pending)
        if (link.Get() == hero) return false;
    m_pending.emplace_back(hero);
    // Refreshes at once, so the hero shows as a member without waiting for the next periodic step.
    Update();
    return true;
}

bool PartyManagerPanel::RemovePending(xEntity::eEntity* hero) {
    if (!KingdomMatches(hero)) return false;
    const auto found = std::find_if(m_pending.begin(), m_pending.end(), [hero](const auto& link) { return link.Get() == hero; });
    if (found == m_pending.end()) return false;
    m_pending.erase(found);
    Update();
    return true;
}

// Links that no longer lead to an entity are skipped but stay in m_pending, so the result can be
// shorter than the list.
std::vector<xEntity::eEntity*> PartyManagerPanel::PendingHeroes() const {
    std::vector<xEntity::eEntity*> heroes;
    for (const auto& link : m_pending)
        if (link.Get()) heroes.push_back(link.Get());
    return heroes;
}

void PartyManagerPanel::BeginWaiting(const xEntity::eEntity* building) {
    if (!IsPanelBuilding(building)) return;
    // EnableControls alone would not last, as the next refresh sets the buttons again; the flag
    // makes RefreshPool keep them off.
    m_waitingForAction = true;
    EnableControls(false);
}

void PartyManagerPanel::EndWaiting(const xEntity::eEntity* building) {
    if (!IsPanelBuilding(building)) return;
    m_waitingForAction = false;
    // Turns on all the controls for the moment; the next RefreshPool narrows the buttons to what
    // the party allows.
    EnableControls(true);
}

namespace {

// Binds a button name to a PartyManagerPanel method without arguments, so a further plain button
// needs one registration and no new class.
class PanelAction : public GUI::Action {
public:
    PanelAction(const char* name, void (PartyManagerPanel::*step)()) : GUI::Action(true), m_step(step) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        (PartyManagerPanel::Instance().*m_step)();
    }

private:
    void (PartyManagerPanel::*m_step)();
};

class PartyPanel_Cancel : public GUI::Action {
public:
    PartyPanel_Cancel() : GUI::Action(true) { m_name = "PartyPanel_Cancel"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        PartyManagerPanel::Instance().Close();
        RefreshDynamicControls(false, true);
    }
};

std::string LowerCase(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char outside ASCII can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The party list among the item's ancestors (an item may sit in the list's scroll container),
// else the item's parent, lower-cased.
std::string SendingListName(const GUI::BaseComponent* parent) {
    // Starts at the parent itself and climbs until one of the three lists is met. An item inside a
    // scroll container of "party_pool_LIST" thus reports "party_pool_list".
    for (const GUI::BaseComponent* at = parent; at; at = at->GetParent()) {
        const std::string name = LowerCase(at->GetName());
        if (name == "party_pool_list" || name == "party_selected_list2" || name == "comander_party_selected_list") return name;
    }
    // The fallback name matches none of the lists, so OnListItemClick logs it, which shows where
    // the stray click came from.
    return LowerCase(parent->GetName());
}

class PartyPanel_ListItemClick : public GUI::Action {
public:
    PartyPanel_ListItemClick() : GUI::Action(true) { m_name = "PartyPanel_ListItemClick"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent* parent, GUI::BaseComponent* item, const GUI::InputEvent*) override {
        // Either a left click or a double click counts; other selection kinds leave the party
        // alone.
        if (!GUI::IsLMBSelection(GetParameters()) && !GUI::IsDoubleClickSelection(GetParameters())) return;
        if (!parent || !item) return;
        PartyManagerPanel::Instance().OnListItemClick(SendingListName(parent), GetTagProperty(*item));
    }
};

class PanelDragAction : public GUI::Action {
public:
    PanelDragAction() : GUI::Action(true) { m_name = "PanelDragAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) override {
        // The panels are tried in this order, and the first for which ProcessDragAction returns
        // true ends the search.
        for (const char* panel : {"ENTITY_CARD", "Lord_selection", PartyManagerPanel::kPanelName})
            if (ProcessDragAction(panel, component, GetParameters())) return;
    }
};

}  // namespace

void RegisterPartyManagerActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new PanelAction("PartyPanel_Ok", &PartyManagerPanel::Approve));
    actions.RegisterAction(new PanelAction("PartyPanel_Rnd", &PartyManagerPanel::RandomFill));
    actions.RegisterAction(new PanelAction("PartyPanel_Clear", &PartyManagerPanel::ClearParty));
    actions.RegisterAction(new PartyPanel_Cancel);
    actions.RegisterAction(new PartyPanel_ListItemClick);
    actions.RegisterAction(new PanelDragAction);
}

}  // namespace Game::Ui
