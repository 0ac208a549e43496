/*
 * Builds the text of interface hints from a control's tag sections or properties. The subscribers
 * work in two steps: Accepts looks the control up and keeps the result in a member, and Fill
 * writes it into the HintContent it is given and forgets it. A Fill can write part of the content
 * and still answer false, so what it leaves there may be seen by whoever uses the content next.
 * Perk and enchant hints share one static stat block, refilled just before it is read. Menu
 * buttons reuse the action hint first and then add the commodity's own hint.
 */
#include "Game/gui/interface/windows/frames/InterfaceHintSubscribers.h"

#include <cmath>
#include <cstdio>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/InventoryItems/Enchant.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Magic/MoneyPreview.h"
#include "Game/Magic/Spell.h"
#include "Game/Magic/SpellCastContext.h"
#include "Game/Magic/Spells.h"
#include "Game/PlayerManagement/Player.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/PerkPreview.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Units/Actions/ActionStaticData.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/EffectorParams.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/WorldQueries.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/guiHelpers/ControlHelpers.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/CommodityHint.h"
#include "Game/gui/interface/windows/frames/HintContent.h"
#include "Game/gui/interface/windows/frames/HintStatBlock.h"
#include "engine/core/ConsoleWriter.h"

namespace Game::Ui {

namespace {

// Takes the colour name first and the price second; the snprintf in GUIMagicPanel::Fill must pass
// them in that order.
constexpr const char* kSpellCost =
    "<block><font face=\"minion_med_caption_c\">$</font><font face=\"minion_med_caption_c\" color=\"%s\">%d</font></block>";
constexpr const char* kExtortFull = "#Extort_full_summ <font face=\"minion_med_caption_c\">$</font>%d";
constexpr const char* kExtortTreasury = "#Extort_treasury_summ <font face=\"minion_med_caption_c\">$</font>%d";

// The stat block the perk and enchant hints work out (made once for all hints).
EffectorParams& HintStats() {
    // The values of the last hint stay here, so PreviewPerkStats has to run before AppendStatBlock
    // reads them.
    static EffectorParams stats;
    return stats;
}

// The tag "perk{abc}" with the prefix "perk{" gives "abc". The result of ExtractFromTag is
// dropped, so callers tell a missing section by the empty string and cannot tell it from an empty
// one.
std::string TagSection(GUI::BaseComponent* component, const char* prefix) {
    std::string text;
    if (component) ExtractFromTag(*component, prefix, "}", text);
    return text;
}

// The property when the component has it; a property of another type is the library's bad_get.
const GUI::PropertyValue* FindProperty(const GUI::BaseComponent& component, const char* name) {
    // Asks HasProperty first, so that null stands for a missing property and callers can choose
    // their own default.
    const int id = GUI::GetPropertyId(name);
    return component.HasProperty(id) ? &component.GetProperty(id) : nullptr;
}

// What the extortion would take now, worked out without moving money: the full sum and the
// treasury's part; false when the cast cannot be worked out.
bool PreviewExtortion(const Magic::Spell& spell, int& full, int& treasury) {
    // The sums are written on success alone, so the caller sets them beforehand. Without a current
    // player, or for a spell without its instant part, there is nothing to work out.
    const PlayerManager* players = PlayerManager::Get();
    Player* player = players ? players->GetCurrentPlayer() : nullptr;
    if (!player || !spell.instant) return false;
    const std::array<float, 4> point = player->GetCastPoint();
    Magic::SpellCastContext context(player->GetCasterKingdom(), player->GetCastValue(), Vec3(point[0], point[1], point[2]));
    // Adds the observed buildings without sorting them by owner or distance here; what they yield
    // is left to the spell.
    if (const BuildingObserver* observer = BuildingObserver::Get())
        for (xEntity::eEntity* building : observer->GetBuildings())
            if (building) context.AddTarget(building);
    Magic::MoneyPreview preview;
    // Has to be set before Apply, which gets this object as its output and would otherwise not
    // know that this is a trial.
    preview.previewOnly = true;
    if (!spell.Apply(context, &preview)) return false;
    // The casts cut off a fraction: 149.9 would be shown as 149.
    full = static_cast<int>(preview.collected);
    treasury = static_cast<int>(preview.received);
    return true;
}

std::string Printed(const char* pattern, int value) {
    // The pattern must hold exactly one %d. Text beyond 255 characters is cut off.
    char text[256];
    std::snprintf(text, sizeof(text), pattern, value);
    return text;
}

}  // namespace

bool GUIMagicPanel::Accepts(GUI::BaseComponent* component) {
    const std::string spell = TagSection(component, "magic{");
    // Assigned on both paths, so a control without a known spell also wipes the result of an
    // earlier call.
    m_spell = spell.empty() ? nullptr : Magic::FindSpell(eTag(spell));
    return m_spell != nullptr;
}

bool GUIMagicPanel::Fill(HintContent& content) {
    const Magic::Spell* spell = m_spell;
    // Cleared before the first return, so a second Fill without a new Accepts answers false.
    m_spell = nullptr;
    if (!spell) return false;
    const std::string tag = spell->name.str();
    content.name = "#" + tag + "_name";
    content.about = "#" + tag + "_desc";
    if (tag == "magic_extortion") {
        int full = 0;
        int treasury = 0;
        // When the sums cannot be worked out, the hint still appears with its name and
        // description.
        if (PreviewExtortion(*spell, full, treasury)) {
            content.extra = Printed(kExtortFull, full);
            content.state = Printed(kExtortTreasury, treasury);
        }
    } else if (!spell->special) {
        // Special spells skip this branch and get no price. Without a kingdom the answer is false,
        // although name and description are already written.
        const Kingdom* kingdom = EntitySelect::CurrentKingdom();
        if (!kingdom) return false;
        char text[256];
        // Holding exactly the price is enough: at a cost of 500, 500 gives green and 499.5 gives
        // red.
        const bool enough = !(kingdom->Get(TreasureKeeper::MONEY) < static_cast<float>(spell->costMoney));
        std::snprintf(text, sizeof(text), kSpellCost, enough ? "green" : "red", spell->costMoney);
        content.extra = text;
    }
    return true;
}

bool GUIPerkHint::Accepts(GUI::BaseComponent* component) {
    // The perk's name is not checked against known perks; a non-empty section is enough.
    m_perk = TagSection(component, "perk{");
    return !m_perk.empty();
}

bool GUIPerkHint::Fill(HintContent& content) {
    content.name = "#" + m_perk + "_name";
    content.about = "#" + m_perk + "_desc";
    PreviewPerkStats(HintStats(), eTag(m_perk));
    AppendStatBlock(HintStats(), content);
    m_perk.clear();
    return true;
}

bool GUIActionHint::AcceptsTag(const std::string& action) {
    // An empty name does not reach the database. GUIProductionPrerequisite calls this with a
    // commodity's id, which need not be an action.
    const UnitActions::ActionsDB* actions = action.empty() ? nullptr : UnitActions::ActionsDB::Instance();
    m_action = actions ? actions->Find(eTag(action)) : nullptr;
    return m_action != nullptr;
}

bool GUIActionHint::Accepts(GUI::BaseComponent* component) { return AcceptsTag(TagSection(component, "action{")); }

bool GUIActionHint::Fill(HintContent& content) {
    const UnitActions::ActionStaticData* action = m_action;
    m_action = nullptr;
    if (!action) return false;
    // Indexed by usedSkill: 0 melee, 1 ranged, 2 magic. The range check below protects this
    // access.
    static const char* const kIcons[] = {"IMG_TTX_attack_melee", "IMG_TTX_attack_ranged", "IMG_TTX_attack_magic"};
    const std::string tag = action->name.str();
    content.name = "#" + tag + "_name";
    content.about = "#" + tag + "_desc";
    // An action without one of the three skills keeps the name and description written above but
    // answers false.
    if (action->usedSkill < 0 || action->usedSkill > 2) return false;
    std::string text;
    // A multiplier of 1 shows the icon with no text; 1.5 adds "* 1.5". One decimal is printed, so
    // 1.04 reads "* 1.0".
    if (std::fabs(action->skillMod - 1.0f) > 0.000001f) {
        char number[64];
        std::snprintf(number, sizeof(number), "* %.1f", action->skillMod);
        text = number;
    }
    content.defenceEx.emplace_back(kIcons[action->usedSkill], text);
    return true;
}

bool GUIInventaryHint::Accepts(GUI::BaseComponent* component) {
    m_item = nullptr;
    std::string item;
    std::string id;
    // Both sections are needed: the item's name alone does not say whose inventory to search.
    if (!component || !ExtractFromTag(*component, "invent{", "}", item) || !ExtractFromTag(*component, "entity{", "}", id)) return false;
    const xEntity::eEntity* owner = FindEntityByIdText(id);
    if (!owner) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "HINT: Entity not found!" << xConsole::endl;
        return false;
    }
    if (item.empty()) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "HINT: Invent name empty!" << xConsole::endl;
        return false;
    }
    const ZQInventory* inventory = ZQInventory::FromEntity(owner);
    if (!inventory) return false;
    // Goes through the lists in index order and stops at the first item of that name, so of
    // several equal names the earliest is shown.
    for (int list = 0; list < ZQInventory::LISTS; ++list)
        for (int i = 0; i < inventory->Count(list); ++i)
            if (const InventoryItem* candidate = inventory->Item(list, i); candidate && candidate->GetItemName() == item) {
                // Points at the inventory's own item, not a copy, so Fill must follow while that
                // item still exists.
                m_item = candidate;
                return true;
            }
    return false;
}

bool GUIInventaryHint::Fill(HintContent& content) {
    const InventoryItem* item = m_item;
    m_item = nullptr;
    if (!item) return false;
    // No name is set by this subscriber; it wraps whatever the content already holds.
    content.name = "<block align=\"TAL_LEFT\">" + content.name + "</block>";
    // An enchant's statistics come from its perk by way of the shared block; other items are read
    // directly.
    if (const auto* enchant = dynamic_cast<const Enchant*>(item)) {
        PreviewPerkStats(HintStats(), enchant->GetPerk());
        AppendStatBlock(HintStats(), content);
    } else {
        AppendStatBlock(*item, content);
    }
    return true;
}

bool GUIStandartHint::Accepts(GUI::BaseComponent* component) {
    m_text.clear();
    if (!component) return false;
    // A missing "show_hint" counts as false, so the hint is given here.
    if (const GUI::PropertyValue* shown = FindProperty(*component, "show_hint"); shown && shown->GetBool()) return false;
    const GUI::PropertyValue* active = FindProperty(*component, "active");
    // A missing "active" counts as active and selects "hint". A missing text leaves m_text empty
    // and the control is refused.
    const GUI::PropertyValue* text = FindProperty(*component, !active || active->GetBool() ? "hint" : "inactive_hint");
    if (text) m_text = text->GetString();
    return !m_text.empty();
}

bool GUIStandartHint::Fill(HintContent& content) {
    if (!m_text.empty()) content.name = m_text;
    m_text.clear();
    return true;
}

bool GUIProductionPrerequisite::Accepts(GUI::BaseComponent* component) {
    // Stored even when the answer is false; the next call overwrites it.
    m_control = component;
    return GUI::Dynamic::ControlGroupManager::Instance().IsMenuButton(component);
}

bool GUIProductionPrerequisite::Fill(HintContent& content) {
    GUI::BaseComponent* control = m_control;
    m_control = nullptr;
    if (!control) return false;
    const std::string commodity = GUI::Dynamic::ControlGroupManager::Instance().GetCommodityId(control);
    const GUI::PropertyValue* active = FindProperty(*control, "active");
    // Unlike in GUIStandartHint, a missing "active" counts as inactive here.
    const bool isActive = active && active->GetBool();
    // The action hint's answer is ignored on purpose of the flow: its name, description and icon
    // stay in the content, and FillCommodityHint decides the result.
    if (m_actionHint.AcceptsTag(commodity)) m_actionHint.Fill(content);
    MainGameWindow* window = MainGameWindow::Existing();
    if (!window) return false;
    xEntity::eEntity* building = window->GetSelection().GetEntity();
    // With a zone selected and no entity, the castle stands in as the producing building.
    if (!building && window->GetSelection().GetZone()) building = FindCastle();
    if (!building) return false;
    return FillCommodityHint(building, commodity, content, isActive);
}

}  // namespace Game::Ui
