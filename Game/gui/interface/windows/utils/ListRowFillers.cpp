/*
 * Translates game objects into the property names that list rows and card controls understand.
 * Units first become a UnitCard, which the row, party member and slot fillers then write out, each
 * with its own choice of fields. Hero offers share one template in the same way, while lord rows
 * are built from stored records instead of live entities. The tag written with a row identifies
 * its object: an actor id for units and heroes, a mission name for lords. Items take two steps:
 * CollectItemRow gathers them into vectors by category, then FillItemList sorts a vector and
 * writes it to a list.
 */
#include "Game/gui/interface/windows/utils/ListRowFillers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "GUI/StdControls/ControlsListWrap.h"
#include "Game/AI/Parts/Party.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/AI/Task/Task.h"
#include "Game/Death/Death.h"
#include "Game/Death/GraveManager.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/Units/Unit.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/IconTexts.h"
#include "Game/gui/interface/windows/utils/lordHelpers.h"
#include "Game/user/LordRecord.h"
#include "engine/entity/Entity.h"

namespace Game::Ui {
namespace {

// The current player's kingdom, whose gold decides the price colours; null without a player
// manager, and the callers then leave their row untouched.
const Kingdom* RowKingdom() {
    const PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentKingdom() : nullptr;
}

// "<green>%d</green>" when the gold covers the price, else "<red>%d</red>".
std::string PriceText(float price, float gold) {
    char text[64];
    // The colour compares the full values, while the number shown is cut to an integer: a price of
    // 250.75 against 250.5 gold gives a red 250. The longest result, an 11-character integer
    // inside the green tags, fits the buffer easily.
    std::snprintf(text, sizeof(text), gold >= price ? "<green>%d</green>" : "<red>%d</red>", static_cast<int>(price));
    return text;
}

bool CarriesLordId(const xEntity::eEntity* entity) {
    const Unit* unit = Unit::FromEntity(entity);
    return unit && unit->IsLord();
}

// The card of a unit, whichever way it is then written.
struct UnitCard {
    std::string image;
    bool rip = false;
    std::string level;
    int health = 0;
    std::string task;
    std::string tag;
    bool partySelection = false;
    std::string partyColor;
    bool lord = false;
    bool leader = false;
};

// Needs a non-null unit, which the callers check. A missing level, health or behaviour leaves that
// field at its default, so the card is still usable.
UnitCard MakeUnitCard(const xEntity::eEntity* unit) {
    UnitCard card;
    card.image = EntityImageKey(unit);
    card.rip = Death::IsUnitDead(unit);
    if (const Level* level = FindExtender<Level>(unit)) card.level = std::to_string(level->GetLevel());
    // Rounded up, so a unit with any health left shows at least 1: 1 of 300 is 0.33 percent and
    // becomes 1, while 0 stays 0. The test of the maximum keeps the division from a zero divisor.
    if (const Health* health = FindExtender<Health>(unit); health && health->GetMax() > 0.0f)
        card.health = static_cast<int>(std::ceil(health->GetValue() / health->GetMax() * 100.0f));
    const AI::Behaviour* behaviour = AI::Behaviour::Find(unit);
    if (behaviour && behaviour->GetCurrentTask()) card.task = behaviour->GetCurrentTask()->GetImageKey();
    card.tag = std::to_string(unit->ActorId());
    const AI::PartsObserver* parties = AI::PartsObserver::Get();
    // Without the observer the state counts as 2, which leaves the party selection off.
    const int status = parties ? parties->GetCastingState(unit) : 2;
    // Status 2 marks only the entity the main window holds for its party control, which the
    // party panels bring.
    card.partySelection = status != 2;
    // Only state 0 is green. A card in state 2 gets the default colour too, but its selection is
    // not shown.
    card.partyColor = status == 0 ? "GREEN" : "ZQ_TEXT_DEFAULT";
    card.lord = CarriesLordId(unit);
    // The leader question is put only for an entity that is a unit and has a behaviour.
    card.leader = Unit::FromEntity(unit) && behaviour && EntitySelect::IsPartyLeader(unit);
    return card;
}

}  // namespace

// The caption key is localized, while the value goes in as plain decimal text.
void FillStatisticRow(const ControlsListWrap& list, int row, const std::string& textKey, int value, const std::string& tag) {
    GUI::AutoChangeProperty batch(list, row);
    batch.SetLocalized("statistic_text", textKey.c_str()).SetString("statistic_caption", std::to_string(value)).SetString("tag", tag);
}

void FillObjectRow(const ControlsListWrap& list, int row, const std::string& icon, const std::string& tag, const std::string& text) {
    GUI::AutoChangeProperty batch(list, row);
    batch.SetString("obj_icon", icon).SetString("obj_text", text).SetString("tag", tag);
}

void FillPartyRow(const ControlsListWrap& list, int row, const AI::Party& party) {
    const AI::PartyMember* leader = party.Data().GetLeader();
    // A party without a leader, or whose leader has no entity, gets an empty icon but keeps its
    // tag and member count. Party 7 with three occupied places gives the tag "7 name{}" and the
    // text "3".
    const xEntity::eEntity* owner = leader ? leader->Owner() : nullptr;
    FillObjectRow(list, row, owner ? "IMG_" + owner->RawId().Text() : std::string(), std::to_string(party.Id()) + " name{}",
                  std::to_string(party.Data().CountOccupied()));
}

void FillIconRow(const ControlsListWrap& list, int row, const std::string& icon, const std::string& tag) {
    GUI::AutoChangeProperty batch(list, row);
    batch.SetString("obj_icon", icon).SetString("tag", tag);
}

void FillIconTextRow(const ControlsListWrap& list, int row, const std::string& icon, const std::string& text, const std::string& tag) {
    GUI::AutoChangeProperty batch(list, row);
    batch.SetString("icon", icon).SetString("text", text).SetString("tag", tag);
}

void FillMissionRow(const ControlsListWrap& list, int row, const std::string& missionName, const std::string& hint,
                    const std::string& tag) {
    GUI::AutoChangeProperty batch(list, row);
    batch.SetString("mission_name", missionName).SetString("hint", hint).SetString("tag", tag);
}

// Only the text is a localization key; the image and the tag are written as they are.
void FillEventRow(const ControlsListWrap& list, int row, const std::string& textKey, const std::string& image, const std::string& tag) {
    GUI::AutoChangeProperty batch(list, row);
    batch.SetLocalized("event_text", textKey.c_str()).SetString("event_image_texture", image).SetString("tag", tag);
}

void FillStatusObjectRow(const ControlsListWrap& list, int row, const std::string& icon, const std::string& tag,
                         const std::string& text, bool lord, bool leader) {
    GUI::AutoChangeProperty batch(list, row);
    batch.SetString("obj_icon", icon).SetString("obj_text", text).SetString("tag", tag);
    // These two flags are what this row adds to the fields of FillObjectRow.
    batch.SetBool("panel_lord_status_vis", lord).SetBool("panel_leader_status_vis", leader);
}

void FillUnitCardRow(const ControlsListWrap& list, int row, const xEntity::eEntity* unit) {
    // A negative item count ends the fill before the card is built.
    if (!unit || list.GetItemsCount() < 0) return;
    UnitCard card = MakeUnitCard(unit);
    const Unit* extender = Unit::FromEntity(unit);
    // The task icon has a priority, set by the order of these two lines: a hero without an owner
    // building shows as homeless even while inside some building, being inside a building comes
    // next, and the current task's icon shows otherwise. FillPartyMemberCard leaves these
    // overrides out and shows the task as the card has it.
    if (extender && extender->IsInBuilding()) card.task = "IMG_InBuilding";
    if (EntityClasses::IsHero(unit) && !Unit::GetOwnerBuilding(unit)) card.task = "img_state_homeless";
    GUI::AutoChangeProperty batch(list, row);
    batch.SetString("unit_image", card.image).SetBool("unit_state_RIP_vis", card.rip).SetString("unit_lvl", card.level);
    batch.SetInt("unit_hp_pbar", card.health).SetString("unit_marker_task", card.task).SetString("tag", card.tag);
    batch.SetBool("panel_party_selection", card.partySelection).SetString("panel_party_selection_color", card.partyColor);
    batch.SetBool("panel_lord_status_vis", card.lord).SetBool("panel_leader_status_vis", card.leader);
}

// Writes the same fields as FillUnitCardRow, but straight to a component the caller already holds
// instead of through a list and row number.
void FillPartyMemberCard(GUI::BaseComponent* component, const xEntity::eEntity* unit) {
    if (!component || !unit) return;
    const UnitCard card = MakeUnitCard(unit);
    component->SetPropertyValue("unit_image", GUI::PropertyValue(card.image));
    component->SetPropertyValue("unit_state_RIP_vis", GUI::PropertyValue(card.rip));
    component->SetPropertyValue("unit_lvl", GUI::PropertyValue(card.level));
    component->SetPropertyValue("unit_hp_pbar", GUI::PropertyValue(card.health));
    component->SetPropertyValue("unit_marker_task", GUI::PropertyValue(card.task));
    component->SetPropertyValue("tag", GUI::PropertyValue(card.tag));
    component->SetPropertyValue("panel_party_selection", GUI::PropertyValue(card.partySelection));
    component->SetPropertyValue("panel_party_selection_color", GUI::PropertyValue(card.partyColor));
    component->SetPropertyValue("panel_lord_status_vis", GUI::PropertyValue(card.lord));
    component->SetPropertyValue("panel_leader_status_vis", GUI::PropertyValue(card.leader));
    // Shown last, once the card's values are in place.
    component->SetPropertyValue("visible", GUI::PropertyValue(true));
}

void FillUnitSlot(const std::string& windowName, const std::string& control, const xEntity::eEntity* unit, int) {
    // A null unit gives the default card, which clears the slot: no image, level or tag, zero
    // health and the marks off. The task and the party selection are not part of a slot and are
    // left as they are.
    const UnitCard card = unit ? MakeUnitCard(unit) : UnitCard();
    GUI::AutoChangeProperty batch(windowName, control);
    batch.SetString("unit_image", card.image).SetBool("unit_state_RIP_vis", card.rip).SetString("unit_lvl", card.level);
    batch.SetInt("unit_hp_pbar", card.health).SetString("tag", card.tag);
    batch.SetBool("panel_lord_status_vis", card.lord).SetBool("panel_leader_status_vis", card.leader);
}

// Works from the profile's record, as there need not be a living unit for the lord. The kingdom is
// needed for the gold the price is compared with, so without one nothing is written.
void FillLordRow(const ControlsListWrap& list, int row, const LordRecord& lord) {
    const Kingdom* kingdom = RowKingdom();
    if (!kingdom) return;
    const float price = GetLordPrice(lord);
    GUI::AutoChangeProperty batch(list, row);
    batch.SetLocalized("obj_name", lord.name.c_str()).SetString("obj_icon", "IMG_" + lord.unitType.str());
    // The tag is the mission the lord is filed under, since a stored record has no actor id here.
    batch.SetString("obj_text", "").SetString("obj_level", std::to_string(lord.unitLevel)).SetString("tag", lord.mission.str());
    batch.SetString("obj_money", PriceText(price, kingdom->Get(TreasureKeeper::MONEY)));
    batch.SetBool("list_unit_lord_status_vis", true).SetBool("list_unit_leader_status_vis", false);
}

namespace {

// The hero's personal name, else its type's name key.
std::string HeroOfferName(const xEntity::eEntity* hero) {
    std::string name;
    if (const NameExtender* names = NameExtender::FromEntity(hero)) {
        // Joined even when one part is empty; the space this can leave at the end is trimmed
        // below.
        name = names->GetLocName().name + " " + names->GetLocName().surname;
        // The text is both source and target, so a copy is passed as the source and cannot change
        // while the result is written.
        Localize(std::string(name), name);
        // For a text of nothing but spaces find_last_not_of returns npos, and npos + 1 wraps to 0,
        // so the whole text is erased and the type's name key is used instead.
        name.erase(name.find_last_not_of(' ') + 1);
        // Takes out the space before a comma, so "Name , title" becomes "Name, title". The search
        // resumes where the space was removed.
        for (size_t at = name.find(" ,"); at != std::string::npos; at = name.find(" ,", at)) name.erase(at, 1);
    }
    return name.empty() ? "#" + xEntity::Name(hero) + "_name" : name;
}

// Shared by the list row and the single control, whose batches differ only in what they are aimed
// at.
template <class Batch>
void WriteHeroOffer(Batch& batch, const xEntity::eEntity* hero, bool withPrice, const Kingdom& kingdom) {
    GraveManager* graves = GraveManager::Get();
    // Without a grave manager the price is 0, which any gold from 0 upwards covers.
    const float price = graves ? graves->GetResurrectionCost(hero).Get(TreasureKeeper::MONEY) : 0.0f;
    const float gold = kingdom.Get(TreasureKeeper::MONEY);
    const Level* level = FindExtender<Level>(hero);
    batch.SetLocalized("obj_name", HeroOfferName(hero).c_str()).SetString("obj_icon", EntityImageKey(hero));
    batch.SetString("obj_level", level ? std::to_string(level->GetLevel()) : std::string());
    batch.SetString("tag", std::to_string(hero->ActorId()));
    if (withPrice) {
        batch.SetString("obj_money", PriceText(price, gold));
        // Agrees with the colour chosen by PriceText: gold equal to the price is enough, so 100
        // against 100 is green with the plain action text, and only a higher price brings the gold
        // text.
        batch.SetLocalized("obj_text", price > gold ? "#uiGaveUserActionGold" : "#uiGaveUserAction");
    } else {
        // Both fields are emptied, so a price from an earlier fill of the same controls does not
        // stay.
        batch.SetString("obj_money", "").SetString("obj_text", "");
    }
    batch.SetBool("list_unit_lord_status_vis", CarriesLordId(hero)).SetBool("list_unit_leader_status_vis", false);
}

}  // namespace

void FillHeroOfferRow(const ControlsListWrap& list, int row, const xEntity::eEntity* hero, bool withPrice) {
    const Kingdom* kingdom = RowKingdom();
    // Checked before the batch is made, because the template takes the kingdom by reference and
    // reads the hero without testing it.
    if (!hero || !kingdom) return;
    GUI::AutoChangeProperty batch(list, row);
    WriteHeroOffer(batch, hero, withPrice, *kingdom);
}

void FillHeroOfferInControl(const std::string& windowName, const std::string& control, const xEntity::eEntity* hero,
                            bool withPrice) {
    const Kingdom* kingdom = RowKingdom();
    if (!hero || !kingdom) return;
    GUI::AutoChangeProperty batch(windowName, control);
    WriteHeroOffer(batch, hero, withPrice, *kingdom);
}

// Sorts one item into the caller's five vectors, indexed by category 0 to 4. A null vector means
// the caller does not want that category, and an item that cannot describe itself is left out.
void CollectItemRow(const InventoryItem& item, std::vector<ItemListRow>* rows[5]) {
    InventoryItemEntry entry;
    if (!item.Describe(entry)) return;
    const int category = item.GetCategory();
    if (category < 0 || category > 4 || !rows[category]) return;
    std::vector<ItemListRow>& target = *rows[category];
    const ItemListRow fresh{entry.key, entry.description, entry.icon, 1, entry.second};
    // Items with the same name share a row: the first one's other fields stay and only its count
    // grows. The early return keeps a second row from being added.
    for (ItemListRow& row : target)
        if (row.name == fresh.name) {
            row.count += fresh.count;
            return;
        }
    target.push_back(fresh);
}

void FillItemList(std::vector<ItemListRow>& rows, const std::string& listName, const std::string& windowName) {
    // Reorders the caller's vector itself. The sort is stable, so rows of equal order keep the
    // sequence in which they were collected.
    std::stable_sort(rows.begin(), rows.end(), [](const ItemListRow& a, const ItemListRow& b) { return a.order < b.order; });
    const ControlsListWrap list(windowName, listName, false);
    // The scroller position is saved before the rows change and loaded after the last list call,
    // so a refill does not lose the player's place.
    list.SaveScrollerPosition();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ItemListRow& row = rows[static_cast<size_t>(i)];
        // A count below 1 shows no number at all, not a zero.
        FillObjectRow(list, i, row.icon, row.tag, row.count >= 1 ? std::to_string(row.count) : std::string());
    }
    // An empty vector gets here too and sets the count to 0.
    list.SetItemsCount(static_cast<int>(rows.size()));
    list.SortItems(true);
    list.EnableSelection();
    list.LoadScrollerPosition();
}

}  // namespace Game::Ui
