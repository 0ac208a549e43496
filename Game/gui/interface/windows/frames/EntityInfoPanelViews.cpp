// The selection panel's four views - a unit, a building, a reward flag and a chest. Each fills the
// panel's caches for its entity and writes the header of "GAME_WINDOW" in one property batch;
// the unit and building views also drive the item containers, the residents list and the hero
// party panel, and open the entity card for a new selection while the card is open. The main
// window calls the view on every refresh, so everything here is rewritten every 0.2 s while the
// selection lasts; lists are rewritten in place (their item counts follow), so they do not
// flicker.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "GUI/StdControls/ControlsListWrap.h"
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/AI/Task/Task.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Buildings/TreasuresGenerator.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntitySmartVector.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/EntityTrading/Commodities/CommodityEntity.h"
#include "Game/EntityTrading/PriceList.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/Flags/Flag.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/FlagView.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Kingdoms/TreasureKeeperExtender.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/PerkDescription.h"
#include "Game/RPG/PerkInstance.h"
#include "Game/RPG/RPGModule.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Spawn/SpawnerExtender.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/Utility/Localize.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/ViewOptions.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/EntityTexts.h"
#include "Game/gui/guiHelpers/IconTexts.h"
#include "Game/gui/guiHelpers/TaskTexts.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/EntityCardPanel.h"
#include "Game/gui/interface/windows/frames/EntityInfoPanel.h"
#include "Game/gui/interface/windows/frames/PartyPanel.h"
#include "Game/gui/interface/windows/utils/ListRowFillers.h"
#include "Game/gui/interface/windows/utils/SelectedEntityInfo.h"
#include "Game/user/ProfileManager.h"
#include "Localization/EntityKeys.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace Game::Ui {

namespace {

// current / maximum × 100, raised to the next whole number; 0 without a maximum.
int InfoPercentUp(float value, float maximum) { return maximum > 0.0f ? static_cast<int>(std::ceil(value / maximum * 100.0f)) : 0; }

// An entity without view options counts as needing cash, so a gold panel is withheld only where
// the options say so.
bool InfoNeedsCash(const xEntity::eEntity* entity) {
    const ViewOptions* options = ViewOptions::Of(entity);
    return !options || options->needCash;
}

// The relation of the current kingdom to the entity's: 3 own, 1 enemy; -1 when either is unknown.
int InfoRelation(const Kingdom* current, const xEntity::eEntity* entity) {
    // The result of RelationTo decides, not what it left in the variable, so a failed lookup
    // always gives -1. The callers compare with exactly 3 or 1, and an unknown relation therefore
    // counts as neither own nor enemy.
    int relation = -1;
    if (!current || !Flags::RelationTo(current->GetDescriptor(), entity, relation)) return -1;
    return relation;
}

// A unit's gold: its personal purse and its tax purse.
int InfoUnitGold(const Unit* unit) {
    // A null unit has no gold, which lets the header and the refresh pass their cached unit
    // without testing it first.
    if (!unit) return 0;
    float gold = 0.0f;
    // Either purse may be absent and then adds nothing.
    for (const Utils::CashCard* card : {unit->PersonalCard(), unit->TaxCard()})
        if (card) gold += card->Keeper().Get(TreasureKeeper::MONEY);
    // The sum is cut to a whole number once, at the end: purses of 10.6 and 5.6 give 16, where
    // cutting each one first would give 15.
    return static_cast<int>(gold);
}

// The behaviour's current task picture; a hero whose unit has no owner building is homeless.
std::string InfoTaskMarker(const AI::Behaviour* behaviour, const xEntity::eEntity* entity) {
    // The homeless test comes last and so replaces the picture of any running task. Without a
    // task, and with a home, the marker stays empty.
    std::string marker;
    if (behaviour && behaviour->GetCurrentTask()) marker = behaviour->GetCurrentTask()->GetImageKey();
    const Unit* unit = Unit::FromEntity(entity);
    if (EntityClasses::IsHero(entity) && unit && !unit->OwnerBuilding()) marker = "img_state_homeless";
    return marker;
}

std::string InfoLocalized(const std::string& key) {
    string text;
    Localize(key, text);
    return text;
}

// The title of a flag kind, localized on first use and kept for the process.
const std::string& FlagKindTitle(int kind) {
    // The titles are indexed by the numeric flag kind itself, so their order must follow the
    // kinds: attack, protect, fear, explore.
    static const char* const kTitles[] = {"#uiFlagAttackTitle", "#uiFlagProtectTitle", "#uiFlagFearTitle", "#uiFlagExploreTitle"};
    static std::array<std::string, 4> titles;
    // A separate mark per title, instead of a test for an empty string, keeps a title that
    // localizes to nothing from being looked up again on each call.
    static std::array<bool, 4> localized{};
    // The function returns a reference, so the empty answer must be an object that outlives the
    // call.
    static const std::string none;
    // This check must stay before the index is formed: the three arrays have four entries and are
    // read without a bounds test.
    if (!Flags::IsFlagKind(kind)) return none;
    const auto index = static_cast<std::size_t>(kind);
    if (!localized[index]) {
        titles[index] = InfoLocalized(kTitles[index]);
        localized[index] = true;
    }
    return titles[index];
}

// Opens a batch of its own on one named control, while the views' header batches are opened on the
// window without a control name.
void SetControlVisible(const GUI::LogicWindow* window, const char* control, bool visible) {
    GUI::AutoChangeProperty batch(window, control);
    batch.SetBool("visible", visible);
}

// The localized type name of the resource, else the resource name - quietly: the views run every
// 0.2 s, and a name the table lacks must not write an error each time.
void InfoTypeName(const std::string& resource, std::string& text) {
    std::string key;
    Localization::GenerateEntityNameKey(resource, key);
    if (HasLocalizationKey(key))
        LocalizeEntityName(resource, text);
    else
        text = resource;
}

std::string InfoObjectTag(const std::string& name) {
    std::string tag;
    Localization::MakeNameAboutProperty(name, tag);
    return tag;
}

}  // namespace

void GetEntityDisplayName(const xEntity::eEntity* entity, std::string& text) {
    // Cleared before the null test, so a caller that reuses its string gets an empty name for a
    // null entity and not the previous one.
    text.clear();
    if (!entity) return;
    // An extender with an empty name counts as no name, and the type name below is used instead.
    if (const NameExtender* names = NameExtender::FromEntity(entity); names && !names->GetLocalizedName().empty()) {
        text = names->GetLocalizedName();
        return;
    }
    InfoTypeName(xEntity::Name(entity), text);
}

// ---- a unit ------------------------------------------------------------------------------------

void EntityInfoPanel::ShowUnit(xEntity::eEntity* entity, const SelectedEntityInfo& selection, bool /*changed*/) {
    if (!entity) return;
    // Must be read before any call to ShowUnitHeader, which stores the entity in m_entity and
    // would make each unit look as if it had been shown before.
    const bool shownBefore = entity == m_entity.Get();
    // A unit whose health or level cache is empty is treated as new even if it is the shown one,
    // so it takes the full header path again on each call instead of RefreshUnit.
    const bool isNew = !shownBefore || !m_health || !m_level;
    // The open card follows the selection only to the player's own heroes and tax collectors. The
    // test uses shownBefore and not isNew, so a unit that merely lacks a cache does not reopen its
    // card on every refresh.
    if (!shownBefore && m_window && selection.GetRelation() == 3 && (EntityClasses::IsHero(entity) || EntityClasses::IsTaxer(entity)))
        if (EntityCardPanel& card = m_window->GetEntityCardPanel(); card.IsOpen()) card.ShowEntity(entity);
    // Items and perks are rewritten on each call, before the branches below, so they stay current
    // even when the party panel stands in for the header.
    ShowUnitItems(entity);
    ShowPerks(entity);
    if (isNew) {
        // The first pass fills only the caches. It is needed even when the party panel takes over,
        // because m_entity has to name this unit for the next refresh to recognise it.
        ShowUnitHeader(entity, false);
        if (ShowPartyOf(entity)) {
            // The party panel stands for the unit; the header stays as it was.
            ShowPanels(false, false);
            return;
        }
        // No party took the place of the unit, so the second pass empties and refills the caches,
        // adds m_unit and writes the header texts.
        ShowUnitHeader(entity, true);
        ShowPanels(true, false);
        return;
    }
    // For a unit already shown, a refilled party panel is all the update needed. Otherwise the
    // characteristics panel is shown and only the changing values are rewritten.
    if (!RefillShownParty(entity)) {
        ShowPanels(true, false);
        RefreshUnit();
    }
}

namespace {

// The party the living unit belongs to, when the registry holds it for the unit's kingdom and it
// is not to be disbanded; null otherwise.
const AI::Party* InfoLivingParty(const xEntity::eEntity* entity) {
    // The party is looked up afresh on every call and its pointer is used at once by the callers.
    // Nothing keeps it, so a party that disbands between two refreshes leaves no stale pointer
    // here.
    const AI::Behaviour* behaviour = AI::Behaviour::Find(entity);
    const AI::PartsObserver* parties = AI::PartsObserver::Get();
    // A party id of -1 means the unit is in no party. The death test keeps a dead member from
    // bringing up the panel of the party it still names.
    if (!behaviour || behaviour->GetPartyId() == -1 || !parties || Death::IsUnitDead(entity)) return nullptr;
    const AI::Party* party = parties->FindParty(behaviour->GetPartyId(), GetEntityKingdom(entity));
    return party && !party->NeedDestroy() ? party : nullptr;
}

}  // namespace

bool EntityInfoPanel::ShowPartyOf(xEntity::eEntity* entity) {
    if (!m_window) return false;
    PartyPanel& panel = m_window->GetPartyPanel();
    const AI::Party* party = InfoLivingParty(entity);
    // A member picked from the party panel must get its own header. Without this test the pick
    // would lead straight back to the party panel it came from.
    if (party && !panel.IsMemberSelected()) {
        panel.Fill(party->Data(), party->Id());
        return true;
    }
    // Reached when there is no living party and also when a member was picked.
    panel.HideAndReselect(true);
    // The pick counts for one selection only: once it is forgotten, the next new unit with a
    // living party shows the party panel again.
    panel.SetMemberSelected(false);
    return false;
}

bool EntityInfoPanel::RefillShownParty(const xEntity::eEntity* entity) {
    if (!m_window) return false;
    PartyPanel& panel = m_window->GetPartyPanel();
    const AI::Party* party = InfoLivingParty(entity);
    // Visibility tells whether the party stands for the unit. After a member was picked the panel
    // is hidden, so this returns false and ShowUnit goes on to RefreshUnit.
    if (!party || !panel.IsVisible()) return false;
    panel.Refill(party->Data());
    return true;
}

void EntityInfoPanel::ShowUnitHeader(xEntity::eEntity* entity, bool full) {
    // Emptied first, so a unit without one of these extenders does not keep the pointer of the
    // entity shown before.
    ClearCaches();
    m_level = FindExtender<Level>(entity);
    m_health = FindExtender<Health>(entity);
    m_mana = Mana::Find(entity);
    m_hasFlag = Flags::FindFlag(entity) != nullptr;
    m_behaviour = AI::Behaviour::Find(entity);
    m_entity.Set(entity);
    // The caches are complete enough here for ShowUnit to decide about the party; the window has
    // not been touched yet.
    if (!full || !entity) return;

    std::string name;
    GetEntityDisplayName(entity, name);
    const bool hero = EntityClasses::IsHero(entity);
    // A hero's line carries both its own name and its type, joined by a dash. Other units show the
    // display name alone.
    if (hero) {
        std::string type;
        InfoTypeName(xEntity::Name(entity), type);
        name += " - " + type;
    }
    m_unit = Unit::FromEntity(entity);
    // A unit without a level extender is written as level 0 with no progress; the level controls
    // are visible for heroes only.
    const int level = m_level ? m_level->GetLevel() : 0;
    const int progress = m_level ? static_cast<int>(m_level->GetProgressPercent()) : 0;
    std::string task;
    TaskDisplayName(m_behaviour, task);
    const Kingdom* kingdom = EntitySelect::CurrentKingdom();
    GUI::AutoChangeProperty batch(m_window);
    batch.SetString("select_obj_name", name).SetString("select_obj_img", EntityImageKey(entity));
    batch.SetBool("select_obj_lvl_panel_visible", hero).SetBool("select_obj_lvl_pbar_visible", hero);
    batch.SetInt("select_obj_lvl_pbar_value", progress).SetLocalized("select_obj_lvl_pbar_hint", LevelText(level).c_str());
    batch.SetBool("select_obj_lvl_visible", hero).SetLocalized("select_obj_lvl_text", LevelText(level).c_str());
    batch.SetBool("select_obj_hp_panel_visible", true);
    // The bar value is rounded up, so a unit with 1 of 300 health gets 1 (from 0.33) and its bar
    // is not empty while any health is left. Without a health cache the old bar and text stay.
    if (m_health)
        batch.SetInt("select_obj_hp_pbar_value", InfoPercentUp(m_health->GetValue(), m_health->GetMax()))
            .SetString("select_obj_hp_text", FormatHealthText(entity, m_health->GetValue(), m_health->GetMax()));
    batch.SetBool("select_obj_mana_panel_visible", m_mana != nullptr);
    if (m_mana)
        batch.SetString("select_obj_mana_text", FormatManaText(entity, m_mana->GetValue(), m_mana->GetMax()))
            .SetInt("select_obj_mana_pbar_value", InfoPercentUp(m_mana->GetValue(), m_mana->GetMax()));
    // The panel needs both a unit and view options that do not rule cash out. The text below is
    // written in either case, since a hidden panel does not show it.
    batch.SetBool("select_obj_gold_panel_visible", m_unit && InfoNeedsCash(entity));
    batch.SetString("select_obj_gold_text", std::to_string(InfoUnitGold(m_unit)));
    batch.SetString("select_obj_task_text", task);
    // The views share the properties of one window, so the rows that ShowFlag turned on must be
    // turned off here or they would stay beside the unit.
    batch.SetBool("select_flag_owner_visible", false).SetBool("select_flag_interest_visible", false).SetBool("select_flag_target_visible", false);
    // Whether the unit is the player's own can't be told without a current kingdom, so the info
    // button, task marker and type text keep their former values.
    if (!kingdom) return;
    const bool own = InfoRelation(kingdom, entity) == 3;
    // The info button uses the same three conditions as the card in ShowUnit: a hero or tax
    // collector, and of the player's own kingdom.
    batch.SetBool("BUT_hero_info_vis", (hero || EntityClasses::IsTaxer(entity)) && own);
    batch.SetBool("panel_marker_task_vis", hero || EntityClasses::IsMonster(entity) || EntityClasses::EntityHasClass(entity, eTag("citizen")));
    batch.SetString("select_obj_type", "");
    if (m_behaviour) batch.SetString("panel_marker_task", InfoTaskMarker(m_behaviour, entity));
}

void EntityInfoPanel::RefreshUnit() {
    xEntity::eEntity* entity = m_entity.Get();
    // The link is asked before any cache is used. The caches are plain pointers into the entity
    // and mean nothing once it is gone.
    if (!entity) return;
    std::string task;
    TaskDisplayName(m_behaviour, task);
    const int level = m_level ? m_level->GetLevel() : 0;
    {
        // Only values that change during a selection are written. The name and the visibility of
        // the level, mana and gold panels stand as ShowUnitHeader left them. The block ends this
        // batch before the one for the target picture is opened.
        GUI::AutoChangeProperty batch(m_window);
        batch.SetString("select_obj_img", EntityImageKey(entity));
        batch.SetInt("select_obj_lvl_pbar_value", m_level ? static_cast<int>(m_level->GetProgressPercent()) : 0);
        batch.SetLocalized("select_obj_lvl_pbar_hint", LevelText(level).c_str()).SetLocalized("select_obj_lvl_text", LevelText(level).c_str());
        batch.SetBool("select_obj_hp_panel_visible", true);
        if (m_health)
            batch.SetInt("select_obj_hp_pbar_value", InfoPercentUp(m_health->GetValue(), m_health->GetMax()))
                .SetString("select_obj_hp_text", FormatHealthText(entity, m_health->GetValue(), m_health->GetMax()));
        batch.SetString("select_obj_gold_text", std::to_string(InfoUnitGold(m_unit)));
        batch.SetString("select_obj_task_text", task);
        if (m_mana)
            batch.SetString("select_obj_mana_text", FormatManaText(entity, m_mana->GetValue(), m_mana->GetMax()))
                .SetInt("select_obj_mana_pbar_value", InfoPercentUp(m_mana->GetValue(), m_mana->GetMax()));
        if (m_behaviour) batch.SetString("panel_marker_task", InfoTaskMarker(m_behaviour, entity));
    }
    // The target belongs to the refresh alone: the header does not write it, so the panel follows
    // a change of target from one refresh to the next.
    const xEntity::eEntity* target = m_behaviour ? m_behaviour->AttackTarget() : nullptr;
    SetControlVisible(m_window, "panel_target", target != nullptr);
    // Without a target the picture is left as it was, because its panel has just been hidden.
    if (target) {
        GUI::AutoChangeProperty batch(m_window, "img_target");
        batch.SetString("texture", EntityImageKey(target));
    }
}

void EntityInfoPanel::ShowPerks(xEntity::eEntity* entity) {
    const RPGModule* module = RPGModule::Find(entity);
    // Hidden for a unit without an RPG module, so the perks of the unit shown before do not remain
    // on screen.
    SetControlVisible(m_window, "perks_LIST", module != nullptr);
    if (!module) return;
    const ControlsListWrap list(MainGameWindow::kWindowName, "perks_LIST", false);
    int row = 0;
    for (const auto& perk : module->GetPerks()) {
        // A system perk is skipped before the row counter moves, so the rows have no gaps: with
        // the second of three perks a system one, the others take rows 0 and 1 and the count is 2.
        if (perk->GetDescription().system) continue;
        // One name yields both keys of the row: a perk named x gets the picture "IMG_x" and the
        // hint tag "perk{x}".
        const std::string name = perk->GetDescription().name.str();
        FillIconRow(list, row++, "IMG_" + name, "perk{" + name + "}");
    }
    // Set after the rows are written, which drops those left by a unit with more perks. Sorting
    // follows, when the list has its final length.
    list.SetItemsCount(row);
    list.SortItems(true);
}

void EntityInfoPanel::ShowUnitItems(xEntity::eEntity* entity) {
    // Must come before the early return below: monsters, citizens and units without an inventory
    // leave with all containers hidden.
    HideInventoryContainers();
    const ZQInventory* inventory = ZQInventory::FromEntity(entity);
    if (!inventory || EntityClasses::IsMonster(entity) || EntityClasses::EntityHasClass(entity, eTag("citizen"))) return;
    std::vector<ItemListRow> items, bottles, artefacts;
    // Weapons and armour, bottles, artefacts and elixirs; enchants and abilities are not listed.
    std::vector<ItemListRow>* rows[5] = {&items, &bottles, &artefacts, &artefacts, nullptr};
    for (int kind = 0; kind < ZQInventory::LISTS; ++kind)
        for (int i = 0; i < inventory->Count(kind); ++i)
            if (const InventoryItem* item = inventory->Item(kind, i)) CollectItemRow(*item, rows);
    // Each container shows only when it has something to hold, so empty groups take no place in
    // the panel.
    SetControlVisible(m_window, "inventory_items_container", !items.empty());
    SetControlVisible(m_window, "inventory_bottle_container", !bottles.empty());
    SetControlVisible(m_window, "inventory_artefact_container", !artefacts.empty());
    FillItemList(items, "LIST_items", MainGameWindow::kWindowName);
    FillItemList(bottles, "LIST_bottles", MainGameWindow::kWindowName);
    FillItemList(artefacts, "LIST_artefacts", MainGameWindow::kWindowName);
}

// ---- a building --------------------------------------------------------------------------------

void EntityInfoPanel::ShowBuilding(xEntity::eEntity* entity, const SelectedEntityInfo& selection, bool changed) {
    if (!entity) return;
    // Read before m_entity is set below; the card, the sub-panels and the caches all depend on the
    // earlier value.
    const bool shownBefore = entity == m_entity.Get();
    if (!shownBefore && m_window && selection.GetRelation() == 3 && EntityClasses::IsBuilding(entity))
        if (EntityCardPanel& card = m_window->GetEntityCardPanel(); card.IsOpen()) card.ShowEntity(entity);
    // A changed selection refills the caches even for the same building, so extenders gained or
    // lost since then are picked up.
    if (!shownBefore || changed) {
        ClearCaches();
        m_health = FindExtender<Health>(entity);
        m_home = FindExtender<Home>(entity);
        m_building = Building::FromEntity(entity);
        m_behaviour = AI::Behaviour::Find(entity);
        m_hasFlag = Flags::FindFlag(entity) != nullptr;
        m_entity.Set(entity);
    }
    std::string name;
    GetEntityDisplayName(entity, name);
    const bool needCash = InfoNeedsCash(entity);
    const Kingdom* kingdom = EntitySelect::CurrentKingdom();
    // The caches are already set at this point, but without a current kingdom neither the header
    // nor the residents list is written.
    if (!kingdom) return;
    const bool enemy = InfoRelation(kingdom, entity) == 1;
    // An enemy's cash machine is not even looked up. The null pointer leaves the amount at 0 and
    // also hides the gold panel further down.
    const Utils::CashMachine* cash = m_building && needCash && !enemy ? m_building->CashMachine() : nullptr;
    int gold = 0;
    if (cash) {
        if (const TreasureKeeper* account = cash->GetAccount(0))
            gold = static_cast<int>(account->Get(TreasureKeeper::MONEY));
        else
            xDebug::Warning(0, kSource, __LINE__, format("building '%1%' has cash by has no account", xEntity::Name(entity)));
    }
    // Sub-panels are chosen only when the building first appears. Doing this on every refresh
    // would undo the player's choice of the visitors or rewards button.
    if (!shownBefore) {
        ShowPanels(true, false);
        ShowTtxPanel();
    }
    ShowCitizens(entity);
    std::string goldText = std::to_string(gold);
    // The rate is added only when positive and is cut to a whole number: 350 gold at a rate of
    // 12.7 reads "350<green>+12</green>".
    if (const TreasuresGenerator* generator = FindExtender<TreasuresGenerator>(entity); generator && generator->GetRate(0) > 0.0f)
        goldText += "<green>+" + std::to_string(static_cast<int>(generator->GetRate(0))) + "</green>";
    // Health is hidden for a sewers selection that has a linked entity. The selection item is read
    // only when that link exists.
    const bool healthShown = !(selection.GetLinkedEntity() && selection.Item().type.Flag(EntitySelect::FLAG_SEWERS));
    {
        GUI::AutoChangeProperty batch(m_window);
        batch.SetString("select_obj_name", name).SetString("select_obj_img", EntityImageKey(entity));
        batch.SetBool("select_obj_lvl_panel_visible", false).SetBool("select_obj_lvl_visible", false);
        batch.SetBool("select_obj_hp_panel_visible", healthShown);
        if (healthShown && m_health)
            batch.SetInt("select_obj_hp_pbar_value", InfoPercentUp(m_health->GetValue(), m_health->GetMax()))
                .SetString("select_obj_hp_text", FormatHealthText(entity, m_health->GetValue(), m_health->GetMax()));
        batch.SetBool("select_obj_mana_panel_visible", false);
        batch.SetBool("select_obj_gold_panel_visible", cash != nullptr);
        batch.SetString("select_obj_gold_text", goldText).SetString("select_obj_task_text", "");
        batch.SetBool("select_flag_owner_visible", false).SetBool("select_flag_interest_visible", false).SetBool("select_flag_target_visible", false);
        batch.SetBool("BUT_hero_info_vis", selection.GetRelation() == 3 && EntityClasses::IsBuilding(entity));
    }
    // Buildings list no perks, so the list of a unit selected before is put away.
    SetControlVisible(m_window, "perks_LIST", false);
    GUI::AutoChangeProperty batch(m_window);
    batch.SetBool("panel_marker_task_vis", false).SetString("select_obj_type", "");
}

void EntityInfoPanel::ShowCitizens(xEntity::eEntity* entity) {
    // Units and buildings use the same area: the residents container replaces the three item
    // containers, as HideInventoryContainers clears the way for a unit.
    SetControlVisible(m_window, "inventory_sitizens_container", true);
    for (const char* container : {"inventory_items_container", "inventory_bottle_container", "inventory_artefact_container"})
        SetControlVisible(m_window, container, false);
    const Kingdom* kingdom = EntitySelect::CurrentKingdom();
    if (!kingdom || !entity) return;
    // For an enemy building the castle and guild rows still appear, but their count text is left
    // blank.
    const bool enemy = InfoRelation(kingdom, entity) == 1;
    const ControlsListWrap list(MainGameWindow::kWindowName, "LIST_sitizens", false);
    // Selection is off while the rows are rewritten and is turned on again at the very end. A
    // return added between the two would leave the list without selection.
    list.DisableSelection();
    const UnitsObserver* units = UnitsObserver::Get();
    const KingdomDescriptor& owner = GetEntityKingdom(entity);
    // Adds up several types of the building's own kingdom into one row: 3 male and 2 female
    // peasants read "5". An enemy building gets an empty text, and without the observer the total
    // is 0.
    auto count = [&](std::initializer_list<const char*> types) {
        int total = 0;
        if (units)
            for (const char* type : types) total += units->CountUnits(owner, xEntity::xRaw::eId(type));
        return enemy ? std::string() : std::to_string(total);
    };
    const std::string resource = xEntity::Name(entity);
    int rows = 0;
    if (EntityClasses::IsCastle(entity)) {
        FillObjectRow(list, rows++, "IMG_peasant_male", "name{#peasant_male_name} about{#peasant_male_desc}",
                      count({"peasant_male", "peasant_female"}));
        FillObjectRow(list, rows++, "IMG_taxer", "name{#taxer_name} about{#taxer_desc}", count({"taxer"}));
        FillObjectRow(list, rows++, "IMG_guard_veteran", "name{#guard_veteran_name} about{#guard_veteran_desc}",
                      count({"guard", "guard_veteran"}));
    } else if (resource.rfind("guild_", 0) == 0) {
        const Trading::Shops* shops = Trading::Shops::Get();
        const Trading::Shop* shop = shops ? shops->FindShop(resource) : nullptr;
        const Trading::PriceListBase* offers = shop ? shop->GetPriceList(0) : nullptr;
        const Building* building = Building::FromEntity(entity);
        // A missing shop or price list leaves offers null, and the loop then adds no rows.
        for (int i = 0; offers && i < offers->Count(); ++i) {
            const auto* commodity = dynamic_cast<const Trading::CommodityEntity*>(offers->At(i));
            const std::string type = commodity ? commodity->GetEntityName() : std::string();
            std::string text;
            // Members are counted by comparing type names with the offer. With 2 tenants and a
            // limit of 4 the text is "2/4"; an offer without a positive limit shows just "2".
            if (!enemy) {
                int tenants = 0;
                if (building)
                    for (const xEntity::eEntity* member : building->GuildMembers())
                        if (member && xEntity::Name(member) == type) ++tenants;
                text = std::to_string(tenants);
                if (commodity && commodity->GetMaxCount() > 0) text += "/" + std::to_string(commodity->GetMaxCount());
            }
            FillObjectRow(list, rows++, "IMG_" + type, InfoObjectTag(type), text);
        }
    }
    // Added on top of any rows above, and before the spawner test, so a market with its caravan
    // row does not list spawner states too.
    if (EntityClasses::IsMarket(entity) && !enemy)
        FillObjectRow(list, rows++, "IMG_caravan", "name{#caravan_name}", count({"caravan"}));
    // The spawner is a fallback for buildings that produced no row so far.
    if (rows == 0)
        if (const SpawnerExtender* spawner = SpawnerExtender::FromEntity(entity)) {
            std::vector<SpawnerExtender::SpawnState> states;
            spawner->GetSpawnStates(states);
            for (const SpawnerExtender::SpawnState& state : states) {
                // A state without a type can't form a picture or name key. It is reported and
                // skipped without using up a row number.
                if (state.type.empty()) {
                    xConsole::eWriter() << "WARNING: Name SpawnedEntitiesInfoList is empty! Entity " << entity->ActorId() << xConsole::endl;
                    continue;
                }
                // The text is the living number against the limit, so 3 alive out of 5 reads
                // "3/5".
                FillObjectRow(list, rows++, "IMG_" + state.type,
                              "name{" + EntityNameKeyText(state.type) + "} about{" + EntityDescKeyText(state.type) + "}",
                              std::to_string(state.alive) + "/" + std::to_string(state.maxCount));
            }
        }
    // Comes after the fallback on purpose of order: counted earlier, the visitors row would make
    // rows non-zero and suppress the spawner rows. Visitors of an enemy home are not shown.
    if (const Home* home = FindExtender<Home>(entity); home && !enemy)
        FillObjectRow(list, rows++, "IMG_VISITORS", "name{#uiCardVisitors}", std::to_string(home->Visitors().size()));
    list.SetItemsCount(rows);
    list.SortItems(true);
    list.EnableSelection();
}

// ---- a reward flag -----------------------------------------------------------------------------

void EntityInfoPanel::ShowFlag(xEntity::eEntity* entity, Flags::Flag* flag, bool changed) {
    if (!entity || !flag) return;
    // Both must match, because a new flag may stand on the entity that is already shown.
    bool same = entity == m_entity.Get() && flag == ShownFlag();
    // A changed selection counts as new even for the same flag, so everything below is written
    // again.
    if (changed) {
        ClearCaches();
        m_entity.Set(entity);
        m_hasFlag = true;
        same = false;
    }
    HideInventoryContainers();
    if (!same) ShowPanels(true, false);
    const Kingdom* kingdom = EntitySelect::CurrentKingdom();
    if (!kingdom) return;
    const Utility::EntitySmartVector* heroes = flag->Heroes(*kingdom);
    const int kind = flag->Kind(*kingdom);
    std::string interest;
    // A fear flag shows a fixed text where the other kinds show how many heroes are interested.
    if (kind == Flags::KIND_FEAR) {
        interest = InfoLocalized("#uiFlagScareString");
    } else {
        // Empty entries are skipped, so the size of the vector would be too high: three entries
        // with one null count as 2.
        int count = 0;
        if (heroes)
            for (const xEntity::eEntity* hero : *heroes)
                if (hero) ++count;
        interest = InfoLocalized("#uiFlagInterestFor") + " " + std::to_string(count);
    }
    {
        GUI::AutoChangeProperty batch(m_window);
        if (changed || !same) {
            batch.SetBool("select_obj_hp_panel_visible", false).SetBool("select_obj_mana_panel_visible", false);
            batch.SetBool("select_obj_lvl_panel_visible", false).SetBool("select_obj_lvl_visible", false);
            batch.SetBool("select_flag_owner_visible", true).SetBool("BUT_hero_info_vis", false);
        }
        // Written on every refresh, since heroes join and leave while the flag stays selected. A
        // null hero vector hides the row.
        batch.SetBool("select_flag_interest_visible", heroes != nullptr).SetString("select_flag_interest_text", interest);
        // The texts and pictures here are written once per shown flag. A later change of the prize
        // reaches the panel through UpdateFlagCost.
        if (!same) {
            const ProfileManager* profiles = Application::Instance().GetProfileManager();
            std::string carrierName;
            GetEntityDisplayName(entity, carrierName);
            const Flags::FlagView* view = Flags::FindFlagView(entity);
            // Only attack and protect flags have their carrier pictured as a target.
            const bool targeted = view && (view->HasFlagKind(Flags::KIND_ATTACK) || view->HasFlagKind(Flags::KIND_PROTECT));
            batch.SetString("select_flag_owner_text", InfoLocalized("#uiFlagOwner") + " " + (profiles ? profiles->ActiveProfileName() : ""));
            batch.SetString("select_obj_name", FlagKindTitle(kind) + " " + carrierName);
            // The prize is cut to a whole number and kept from going below zero: 99.9 shows as 99
            // and -5 as 0.
            batch.SetString("select_obj_gold_text", std::to_string(std::max(0, static_cast<int>(flag->DisplayedPrize()))));
            batch.SetString("select_obj_task_text", "");
            batch.SetString("select_obj_img", "IMG_" + Flags::GetFlagKindTag(kind).str());
            batch.SetBool("select_obj_gold_panel_visible", true).SetBool("select_flag_target_visible", targeted);
            if (targeted) batch.SetString("select_flag_target_img", EntityImageKey(entity));
        }
    }
    SetControlVisible(m_window, "perks_LIST", false);
    {
        GUI::AutoChangeProperty batch(m_window);
        batch.SetBool("panel_marker_task_vis", false).SetString("select_obj_type", "");
    }
    if (!same) ShowTtxPanel();
}

// ---- a chest -----------------------------------------------------------------------------------

void EntityInfoPanel::ShowChest(xEntity::eEntity* entity, bool changed) {
    // A chest is written once per selection and not on the refreshes between, so the gold shown is
    // the amount at the time of selection.
    if (!changed || !entity) return;
    ClearCaches();
    // The link is the only cache a chest fills; the others stay empty after the clearing above.
    m_entity.Set(entity);
    const TreasureKeeper* treasure = TreasureKeeperExtender::Get(entity);
    const int gold = treasure ? static_cast<int>(treasure->Get(TreasureKeeper::MONEY)) : 0;
    ShowPanels(true, false);
    std::string name;
    // Takes the type name directly, so a name carried by the chest's own name extender is not
    // used.
    InfoTypeName(xEntity::Name(entity), name);
    {
        GUI::AutoChangeProperty batch(m_window);
        batch.SetString("select_obj_name", name).SetString("select_obj_img", EntityImageKey(entity));
        // The level, health, mana and flag rows may still be visible from the selection before, so
        // each is switched off explicitly.
        batch.SetBool("select_obj_lvl_panel_visible", false).SetBool("select_obj_lvl_visible", false);
        batch.SetBool("select_obj_hp_panel_visible", false).SetBool("select_obj_mana_panel_visible", false);
        batch.SetBool("select_obj_gold_panel_visible", true).SetString("select_obj_gold_text", std::to_string(gold));
        batch.SetString("select_obj_task_text", "");
        batch.SetBool("select_flag_owner_visible", false).SetBool("select_flag_interest_visible", false).SetBool("select_flag_target_visible", false);
        batch.SetBool("BUT_hero_info_vis", false);
    }
    SetControlVisible(m_window, "perks_LIST", false);
    GUI::AutoChangeProperty batch(m_window);
    batch.SetBool("panel_marker_task_vis", false).SetString("select_obj_type", "");
}

}  // namespace Game::Ui
