#pragma once
// The row fillers: free functions that write one row of a list control from game data, each in
// one property batch on the list's row (the list grows until it holds that row). The property
// names they write are the contract with the row templates of the layouts.
//
//   ControlsListWrap list("GAME_WINDOW", "visitors_LIST", false);
//   Game::Ui::FillStatusObjectRow(list, 0, "IMG_hero_warrior", "17", "", true, false);
#include <string>
#include <vector>

class ControlsListWrap;

namespace GUI {
class BaseComponent;
}
namespace xEntity {
class eEntity;
}

namespace Game {
class InventoryItem;
class LordRecord;
}  // namespace Game
namespace Game::AI {
class Party;
}

namespace Game::Ui {

// One merged row of an item list: rows of equal names are one row whose count is the sum.
struct ItemListRow {
    std::string name;
    std::string tag;
    std::string icon;
    int count = 1;
    int order = 0;
};

// "statistic_text" (the localized key), "statistic_caption" (the value), "tag".
void FillStatisticRow(const ControlsListWrap& list, int row, const std::string& textKey, int value, const std::string& tag);
// "obj_icon", "obj_text", "tag".
void FillObjectRow(const ControlsListWrap& list, int row, const std::string& icon, const std::string& tag, const std::string& text);
// "obj_icon", "tag".
void FillIconRow(const ControlsListWrap& list, int row, const std::string& icon, const std::string& tag);
// "icon", "text", "tag".
void FillIconTextRow(const ControlsListWrap& list, int row, const std::string& icon, const std::string& text, const std::string& tag);
// "mission_name", "hint", "tag".
void FillMissionRow(const ControlsListWrap& list, int row, const std::string& missionName, const std::string& hint,
                    const std::string& tag);
// "event_text" (the localized key), "event_image_texture", "tag".
void FillEventRow(const ControlsListWrap& list, int row, const std::string& textKey, const std::string& image, const std::string& tag);
// The object row with "panel_lord_status_vis" and "panel_leader_status_vis".
void FillStatusObjectRow(const ControlsListWrap& list, int row, const std::string& icon, const std::string& tag,
                         const std::string& text, bool lord, bool leader);
// A unit's card: "unit_image", "unit_state_RIP_vis", "unit_lvl", "unit_hp_pbar" (percent, rounded
// up), "unit_marker_task" ("IMG_InBuilding" for a unit in a building, "img_state_homeless" for a
// hero without owner building), "tag" (its id), "panel_party_selection",
// "panel_party_selection_color", "panel_lord_status_vis", "panel_leader_status_vis". Nothing when
// the list does not exist or for a null unit.
void FillUnitCardRow(const ControlsListWrap& list, int row, const xEntity::eEntity* unit);
// The same card (without the in-building markers) set straight on a party member's component,
// with "visible" true.
void FillPartyMemberCard(GUI::BaseComponent* component, const xEntity::eEntity* unit);
// The same card on a slot control of the window (without the task marker and party marks), in one
// batch; for no unit the slot is emptied (no picture, level or tag).
void FillUnitSlot(const std::string& windowName, const std::string& control, const xEntity::eEntity* unit, int flag);
// A party of the entity list: "obj_icon" (its leader's picture, "IMG_" and the raw id), "obj_text"
// (its member count), "tag" (its id and " name{}", which the hint reads as an empty name).
void FillPartyRow(const ControlsListWrap& list, int row, const AI::Party& party);
// A lord of the profile: "obj_name", "obj_icon", "obj_text", "obj_level", "tag" (its lord id),
// "obj_money" (its price, green when the current kingdom can pay, red when not),
// "list_unit_lord_status_vis", "list_unit_leader_status_vis". Nothing without a current kingdom.
void FillLordRow(const ControlsListWrap& list, int row, const LordRecord& lord);
// A dead hero offered for resurrection: "obj_name", "obj_icon", "obj_level", "tag" and, with the
// price, "obj_money" and "obj_text"; "list_unit_lord_status_vis", "list_unit_leader_status_vis".
// Nothing for null or without a current kingdom.
void FillHeroOfferRow(const ControlsListWrap& list, int row, const xEntity::eEntity* hero, bool withPrice);
// The same on the control of a path ("WINDOW/control") instead of a list row.
void FillHeroOfferInControl(const std::string& windowName, const std::string& control, const xEntity::eEntity* hero,
                            bool withPrice);
// The item's row (its name, tag, icon and sort order as the item describes itself, count 1),
// merged into the vector of its category (0 to 4; a null vector is skipped). Nothing for an item
// that describes no row.
void CollectItemRow(const InventoryItem& item, std::vector<ItemListRow>* rows[5]);
// The rows sorted by order (stable) as object rows of the window's list, the count shown when at
// least 1; the list keeps its scroll position and loses the items beyond the rows.
void FillItemList(std::vector<ItemListRow>& rows, const std::string& listName, const std::string& windowName);

}  // namespace Game::Ui
