/*
 * Fills and runs the card of a hero, building or taxer, either inside the main game window or
 * inside another host window. ShowEntity stores the entity, refreshes everything, picks a tab and
 * subscribes to the infrequent quant, which then refreshes the changing values while the card is
 * open. The Refresh methods write the lists and also set m_available, which decides the pages and
 * buttons ShowTab makes visible, so a refresh has to come before the choice of a tab.
 * EntityCardAction connects the interface's buttons to this panel.
 */
#include "Game/gui/interface/windows/frames/EntityCardPanel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "GUI/StdControls/Counter.h"
#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/StdControls/ScrollText.h"
#include "GUI/StdControls/SelectionType.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/Utility/SelectionItem.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Inventions/Inventions.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/PerkDescription.h"
#include "Game/RPG/PerkInstance.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Units/Actions/ActionStaticData.h"
#include "Game/RPG/RPGModule.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/StatBlock.h"
#include "Game/Units/Unit.h"
#include "Game/Utility/Localize.h"
#include "Game/Utility/MakeIconName.h"
#include "Game/gui/ViewOptions.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/EntityTexts.h"
#include "Game/gui/guiHelpers/IconTexts.h"
#include "Game/gui/guiHelpers/NumberTexts.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/utils/ListRowFillers.h"
#include "engine/core/Debug.h"
#include "engine/entity/Entity.h"

namespace Game::Ui {
namespace {

struct CardTabInfo {
    const char* title;
    const char* page;
};
// Indexed by tab number, so the rows must stay in the order of the tab constants. Each row pairs
// the title's key with the property that shows the page.
constexpr CardTabInfo kCardTabs[EntityCardPanel::kTabs] = {
    {"#uiCardText", "card_about_visible"},        {"#uiCardActions", "card_actions_visible"},
    {"#uiCardSats", "card_stats_visible"},        {"#uiCardInventory", "card_backpack_visible"},
    {"#uiCardSats", "card_taxman_visible"},       {"#uiCardMerchendize", "card_merchandise_visible"},
    {"#uiCardVisitors", "card_visitors_visible"}, {"#uiCardTenants", "card_tenants_visible"},
};
// The order the pages' properties go out in.
constexpr int kCardPageOrder[EntityCardPanel::kTabs] = {About, Stats, Actions, Backpack, Taxman, Merchandise, Visitors, Tenants};

// Rounding up keeps a small rest visible: 1 of 300 gives 1, not 0. A maximum of zero or less gives
// 0, and a value above the maximum gives more than 100.
int PercentUp(float value, float maximum) { return maximum > 0.0f ? static_cast<int>(std::ceil(value / maximum * 100.0f)) : 0; }

std::string ValueText(const xEntity::eEntity* owner, float value, float maximum) {
    // A dead owner shows a plain "0" without a maximum, whatever the stored value is.
    if (!Death::IsEntityAlive(owner)) return "0";
    char text[64];
    // Both numbers are rounded up, so 0.4 of 99.5 reads "1/100" and a living owner with a little
    // health left does not read 0.
    std::snprintf(text, sizeof(text), "%i/%i", static_cast<int>(std::ceil(value)), static_cast<int>(std::ceil(maximum)));
    return text;
}

bool LeadsParty(const xEntity::eEntity* entity) { return Unit::FromEntity(entity) && EntitySelect::IsPartyLeader(entity); }
bool CarriesLord(const xEntity::eEntity* entity) {
    const Unit* unit = Unit::FromEntity(entity);
    return unit && unit->IsLord();
}

// A list of the card's window, opened without emptying, selection off while it is written.
ControlsListWrap CardList(const std::string& window, const char* name) { return ControlsListWrap(window, name, false); }

// Rewrites a list of units from its first row. Null entries are skipped without leaving a gap,
// because the row number advances with written rows only. The actor id goes into the row as its
// text parameter.
void UnitRowsOf(const std::string& window, const char* name, const std::vector<xEntity::eEntity*>& units) {
    const ControlsListWrap list = CardList(window, name);
    list.DisableSelection();
    int row = 0;
    for (const xEntity::eEntity* unit : units) {
        if (!unit) continue;
        FillStatusObjectRow(list, row++, EntityImageKey(unit), std::to_string(unit->ActorId()), "", CarriesLord(unit),
                            LeadsParty(unit));
    }
    // The list was not emptied when opened, so this count is what ends it after the rows just
    // written. It has to follow the loop, and an empty vector gives a count of 0.
    list.SetItemsCount(row);
    list.SortItems(true);
    list.EnableSelection();
}

}  // namespace

std::string MakeCardImageName(const xEntity::eEntity* entity) { return "CARD_" + xEntity::Name(entity); }
std::string FormatHealthText(const xEntity::eEntity* owner, float value, float maximum) { return ValueText(owner, value, maximum); }
std::string FormatManaText(const xEntity::eEntity* owner, float value, float maximum) { return ValueText(owner, value, maximum); }

// Any window other than the main game window counts as a host, and so does a null host, whose name
// is empty. The counters are listened to in the main window alone.
EntityCardPanel::EntityCardPanel(BasicWindow* host) : m_host(host) {
    m_hostMode = WindowName() != MainGameWindow::kWindowName;
    Hide();
    m_entity.Set(nullptr);
    if (!m_hostMode) ListenToCounters();
}

EntityCardPanel::~EntityCardPanel() {
    // The manager must not keep a pointer to a destroyed panel. It may itself be gone already,
    // hence the test.
    if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Unsubscribe(this);
}

std::string EntityCardPanel::WindowName() const { return m_host ? m_host->GetName() : std::string(); }

// Runs from the constructor and again from each ShowEntity in the main window, because the window
// may have no root component yet when the panel is made. In that case it returns without doing
// anything, and a later call makes up for it.
void EntityCardPanel::ListenToCounters() {
    GUI::BaseComponent* root = m_host && m_host->IsValid() ? m_host->GetRootComponent() : nullptr;
    if (!root) return;
    // The values parsed before listening: a counter's first parse selects its first value, which no
    // player chose and must not become the kingdom's setting (a user action from a freshly built
    // window would change a resumed game).
    for (const char* name : {kTaxerCounter, kBuildingCounter}) {
        if (auto* counter = dynamic_cast<GUI::Counter*>(root->FindChild(name, true))) {
            counter->ParseValues();
            GUI::Counter::SetListener(this, counter);
        }
    }
}

// The order matters: the state of the card before the call is read first, then Refresh sets
// m_available, and only then can a tab be chosen with IsAvailable. The entity must be stored
// before Refresh, which reads it from m_entity.
void EntityCardPanel::ShowEntity(xEntity::eEntity* entity) {
    {
        GUI::AutoChangeProperty batch(m_host, m_control);
        batch.SetBool("visible", true);
    }
    if (!m_hostMode) ListenToCounters();
    const bool wasOpen = m_open;
    m_entity.Set(entity);
    Refresh(true);
    // Stays -1 for an entity that is no taxer, building or hero; ShowTab is then not called and
    // the current tab remains.
    int tab = -1;
    if (EntityClasses::IsTaxer(entity)) {
        tab = Taxman;
    } else if (EntityClasses::IsBuilding(entity)) {
        // Going from one building to another keeps the open page: on Tenants the card stays on
        // Tenants if the new building has that page. Coming from a hero's Stats page, or from a
        // closed card, it starts on Visitors. The range test relies on Merchandise, Visitors and
        // Tenants having consecutive numbers.
        const bool keep = wasOpen && (m_tab == About || (m_tab >= Merchandise && m_tab <= Tenants)) && IsAvailable(m_tab);
        tab = keep ? m_tab : Visitors;
    } else if (EntityClasses::IsHero(entity)) {
        // The same rule for heroes, over the tabs from About to Backpack, with Stats as the start.
        const bool keep = wasOpen && m_tab >= About && m_tab <= Backpack && IsAvailable(m_tab);
        tab = keep ? m_tab : Stats;
    }
    if (tab >= 0) ShowTab(tab);
    m_open = true;
    if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Subscribe(this, m_period, true);
}

// The entity stays stored, unlike in Close. The constructor comes here before any subscription was
// made, so Unsubscribe has to accept a panel that is not subscribed.
void EntityCardPanel::Hide() {
    m_open = false;
    {
        GUI::AutoChangeProperty batch(m_host, m_control);
        batch.SetBool("visible", false);
    }
    if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Unsubscribe(this);
}

// Hide comes first, so the periodic refresh has ended by the time the entity is dropped.
void EntityCardPanel::Close() {
    Hide();
    m_entity.Set(nullptr);
}

void EntityCardPanel::OnEntityRemoved(const xEntity::eEntity* entity) {
    // The null test is needed: with no entity stored, a null argument would otherwise compare
    // equal and close the card.
    if (entity && m_entity.Get() == entity) Close();
}

// In the main window at most one page becomes visible, the chosen one, and just when it is
// available. In a host window the actions and backpack pages are both shown whatever the tab is,
// and the tab affects the title alone.
void EntityCardPanel::ShowTab(int tab) {
    m_tab = tab;
    // A number outside the table gives an empty title instead of reading past its end.
    const char* title = tab >= 0 && tab < kTabs ? kCardTabs[tab].title : "";
    {
        GUI::AutoChangeProperty batch(m_host, m_control);
        if (m_hostMode) {
            batch.SetBool("card_actions_visible", true).SetBool("card_backpack_visible", true);
        } else {
            // Every page gets a value, so the page shown before is switched off in the same pass.
            for (int page : kCardPageOrder) batch.SetBool(kCardTabs[page].page, page == tab && IsAvailable(page));
        }
        batch.SetLocalized("tab_title", title);
    }
    if (!m_host) return;
    // The tab buttons follow the availability found by the last refresh, not the tab chosen here.
    m_host->SetChildVisible("BUT_stats", IsAvailable(Stats));
    m_host->SetChildVisible("BUT_bag", IsAvailable(Backpack));
    m_host->SetChildVisible("BUT_text", IsAvailable(About));
    m_host->SetChildVisible("BUT_actions", IsAvailable(Actions));
    GUI::BaseComponent* root = m_host->IsValid() ? m_host->GetRootComponent() : nullptr;
    // The description starts again from the top at each call, whichever tab is shown. A missing
    // root or control ends as null in the cast and is passed over.
    if (auto* about = dynamic_cast<GUI::ScrollText*>(root ? root->FindChild("SCROLLTEXT_about", true) : nullptr))
        about->SetScrollFraction(0.0f);
}

void EntityCardPanel::OnInfrequentQuant() {
    // The light refresh leaves out names, description and portrait, which are written when the
    // entity is shown.
    if (m_open) Refresh(false);
}

// The control's name tells which setting changes. The amount goes to the current player's kingdom,
// not to the owner of the entity shown on the card.
void EntityCardPanel::OnCounterChanged(const std::string& value, GUI::Counter* counter) {
    PlayerManager* players = PlayerManager::Get();
    const Kingdom* kingdom = players ? players->GetCurrentKingdom() : nullptr;
    if (!kingdom || !counter) return;
    // Text that is not a number gives 0.
    const float amount = static_cast<float>(std::atof(value.c_str()));
    const std::string name = counter->GetName();
    if (name == kTaxerCounter) kingdom->SetMinDutyMoneyByUser(amount);
    else if (name == kBuildingCounter) kingdom->SetMinCollectMoneyByUser(amount);
}

// The header is refreshed even without an entity, which writes empty values. RefreshStats must run
// before RefreshItems, which reads the Stats flag it sets.
void EntityCardPanel::Refresh(bool full) {
    xEntity::eEntity* entity = m_entity.Get();
    RefreshHeader(full);
    if (!entity) return;
    const ViewOptions* own = ViewOptions::Of(entity);
    // An entity without view options of its own uses the shared default ones.
    const ViewOptions& options = own ? *own : ViewOptions::SharedDefault();
    RefreshStats(entity);
    RefreshItems(entity);
    RefreshPerks(entity);
    RefreshActions(entity);
    m_available[Taxman] = EntityClasses::IsTaxer(entity);
    if (EntityClasses::IsBuilding(entity)) RefreshBuildingPages(entity, options.needMerchandise);
}

// The entity may be null here, so the lookups below have to accept null. Level, health and mana
// are worked out on every call; the rest is written on a full refresh with an entity.
void EntityCardPanel::RefreshHeader(bool full) {
    const xEntity::eEntity* entity = m_entity.Get();
    const ViewOptions* own = ViewOptions::Of(entity);
    const ViewOptions& options = own ? *own : ViewOptions::SharedDefault();
    const Health* health = FindExtender<Health>(entity);
    const Mana* mana = Mana::Find(entity);
    const bool building = EntityClasses::IsBuilding(entity);

    int level = 0;
    int progress = 0;
    if (options.needLevel) {
        if (building) {
            const Upgrades* upgrades = Upgrades::FromEntity(entity);
            // Upgrades count from 0 here, so a building with current upgrade 0 shows level 1.
            // Without upgrades the level is 0 and its text stays empty.
            level = upgrades ? upgrades->GetCurrentUpgrade() + 1 : 0;
        } else if (const Level* extender = FindExtender<Level>(entity)) {
            level = extender->GetLevel();
            progress = static_cast<int>(extender->GetProgressPercent());
        }
    }
    // A level below 1 is shown as an empty text, not as "0". That also covers entities whose view
    // options do not ask for a level.
    const std::string levelText = level >= 1 ? std::to_string(level) : std::string();
    const std::string healthText = health ? FormatHealthText(entity, health->GetValue(), health->GetMax()) : std::string();
    const int healthPercent = health ? PercentUp(health->GetValue(), health->GetMax()) : 0;
    const std::string manaText = mana ? FormatManaText(entity, mana->GetValue(), mana->GetMax()) : std::string();
    const int manaPercent = mana ? PercentUp(mana->GetValue(), mana->GetMax()) : 0;
    // Shared by the light and the full path, so both write the same set of values. An entity
    // without mana gets its mana panel hidden and the two mana values reset.
    auto writeValues = [&](GUI::AutoChangeProperty& batch) {
        batch.SetInt("card_lvl_prog", progress).SetString("card_lvl_text", levelText);
        batch.SetInt("card_hp_prog", healthPercent).SetString("card_hp_text", healthText);
        batch.SetBool("panel_stats_mana_visible", mana != nullptr);
        batch.SetInt("card_mana_prog", manaPercent).SetString("card_mana_text", manaText);
    };
    // Past this point the entity is known to exist; its name is needed for the keys below.
    if (!full || !entity) {
        GUI::AutoChangeProperty batch(m_host, m_control);
        writeValues(batch);
        return;
    }

    const std::string resource = xEntity::Name(entity);
    std::string typeName;
    LocalizeEntityName(resource, typeName);
    std::string description;
    // A text under the name with "_text" comes first; the general description is the fallback when
    // that key does not exist.
    if (HasLocalizationKey("#" + resource + "_text")) Localize("#" + resource + "_text", description);
    else LocalizeEntityDesc(resource, description);
    // The flag is set while the description is still complete; for a taxer the text is cleared
    // just after, and the page counts as unavailable. Since this runs on a full refresh only, the
    // flag holds until the next one.
    m_available[About] = !description.empty() && !EntityClasses::IsTaxer(entity);
    if (EntityClasses::IsTaxer(entity)) description.clear();
    const NameExtender* names = NameExtender::FromEntity(entity);
    const std::string ownName = names ? names->GetLocalizedName() : std::string();
    // An entity with its own name shows that name as the title and its type below. One without
    // shows the type as the title and, if it has levels, the "#uiLevel" text below, so the type is
    // not written twice.
    const std::string cardName = ownName.empty() ? typeName : ownName;
    std::string cardType;
    if (options.needLevel) {
        if (!ownName.empty()) cardType = typeName;
        else Localize("#uiLevel", cardType);
    }
    // Host windows and buildings use the plain icon; a unit in the main window uses the larger set
    // of names with the "CARD_" prefix.
    const std::string portrait = m_hostMode || building ? MakeIconName(resource) : MakeCardImageName(entity);
    {
        GUI::AutoChangeProperty batch(m_host, m_control);
        batch.SetString("card_name", cardName).SetString("card_type", cardType);
        if (!m_hostMode) batch.SetString("card_desc", description);
        batch.SetString("entity_portrait", portrait);
        if (!m_hostMode) batch.SetBool("hero_img_vis", !building);
        writeValues(batch);
    }
    if (!m_hostMode) {
        GUI::AutoChangeProperty batch(m_host);
        batch.SetBool("card_leader_status_vis", LeadsParty(entity)).SetBool("card_lord_status_vis", CarriesLord(entity));
        // For anything but a building the texture is written empty, so the portrait of the
        // building shown before does not stay.
        batch.SetBool("building_portrait_img_vis", building).SetString("building_portrait_img_texture", building ? MakeIconName(resource) : "");
    }
    if (m_host) {
        m_host->SetChildVisible("PANEL_inventory8", EntityClasses::IsHero(entity));
        m_host->SetChildVisible("PANEL_bottles", EntityClasses::IsHero(entity));
        m_host->SetChildVisible("PANEL_building", building);
    }
}

// Fills the attribute, attack, defence and gold lists of a hero. For other entities it just clears
// the flag and leaves the lists as they are.
void EntityCardPanel::RefreshStats(xEntity::eEntity* entity) {
    const RPGModule* module = RPGModule::Find(entity);
    m_available[Stats] = module && EntityClasses::IsHero(entity);
    if (!m_available[Stats]) return;
    const std::string window = WindowName();
    // Holds the part of each value that comes from effects. It goes to ColoredNumberText next to
    // the total, both cut to whole numbers, so 12.9 is passed as 12.
    const EffectorParams& cash = module->GetCash();
    {
        const ControlsListWrap list = CardList(window, "rpg_ttx_LIST");
        list.DisableSelection();
        const struct {
            const char* icon;
            const char* stat;
            float total;
            float effects;
        } stats[] = {{"IMG_TTX_str", "Strength", module->GetStrength(), cash.GetStrength()},
                     {"IMG_TTX_agi", "Agility", module->GetAgility(), cash.GetAgility()},
                     {"IMG_TTX_int", "Intellect", module->GetIntellect(), cash.GetIntellect()},
                     {"IMG_TTX_sta", "Stamina", module->GetStamina(), cash.GetStamina()}};
        int row = 0;
        for (const auto& stat : stats)
            FillIconTextRow(list, row++, stat.icon, ColoredNumberText(static_cast<int>(stat.total), static_cast<int>(stat.effects)),
                            std::string("name{#") + stat.stat + "_name}about{#" + stat.stat + "_desc}");
        // Must equal the number of entries in the table above.
        list.SetItemsCount(4);
        list.SortItems(true);
    }
    static const char* const kAttackIcons[] = {"IMG_TTX_attack_melee", "IMG_TTX_attack_ranged", "IMG_TTX_attack_magic"};
    static const char* const kAttackTags[] = {"AttackH2H", "AttackDistance", "AttackMagic"};
    static const char* const kDefenceIcons[] = {"IMG_TTX_deffence_melee", "IMG_TTX_deffence_ranged", "IMG_TTX_deffence_magic"};
    static const char* const kDefenceTags[] = {"DefenceH2H", "DefenceDistance", "DefenceMagic"};
    // Builds the hint tag of a row: "Movement" gives "name{#Movement_name}about{#Movement_desc}".
    auto tagOf = [](const char* stat) { return std::string("name{#") + stat + "_name}about{#" + stat + "_desc}"; };
    {
        const ControlsListWrap list = CardList(window, "rpg_atack_LIST");
        int row = 0;
        const StatBlock& base = module->Record();
        for (int kind = 0; kind < 3; ++kind) {
            // The base record decides whether an attack kind appears, not the value changed by
            // effects. Skipped kinds take no row, so the speed row follows directly after the last
            // one shown.
            if (!(base.dps[static_cast<size_t>(kind)] > 0.0f)) continue;
            FillIconTextRow(list, row++, kAttackIcons[kind],
                            ColoredNumberText(static_cast<int>(module->GetDPS(kind)), static_cast<int>(cash.GetDPS(kind))), tagOf(kAttackTags[kind]));
        }
        const float factor = module->GetMovement();
        char speed[64];
        // The speed is shown with two decimals: a factor of 1.5 on a base of 4 gives "6.00", in
        // green because the factor is above 1. Below 1 it is red, and at exactly 1 it has no
        // colour.
        std::snprintf(speed, sizeof(speed), "%.*f", 2, factor * module->GetBaseSpeed());
        std::string text = speed;
        if (factor > 1.0f) text = "<green>" + text + "</green>";
        else if (factor < 1.0f) text = "<red>" + text + "</red>";
        FillIconTextRow(list, row++, "IMG_TTX_speed", text, tagOf("Movement"));
        list.SetItemsCount(row);
        list.SortItems(true);
    }
    {
        const ControlsListWrap list = CardList(window, "rpg_defence_LIST");
        // Unlike the attacks, all three defence kinds are listed even at zero, so the row number
        // equals the kind and the count is fixed.
        for (int kind = 0; kind < 3; ++kind)
            FillIconTextRow(list, kind, kDefenceIcons[kind],
                            ColoredNumberText(static_cast<int>(module->GetDefence(kind)), static_cast<int>(cash.GetDefence(kind))),
                            tagOf(kDefenceTags[kind]));
        list.SetItemsCount(3);
        list.SortItems(true);
    }
    const ControlsListWrap own = CardList(window, "owngold_LIST");
    const ControlsListWrap tax = CardList(window, "taxgold_LIST");
    const Unit* unit = Unit::FromEntity(entity);
    // Both gold lists are emptied here, so amounts of an earlier unit do not remain.
    if (!unit) {
        own.SetItemsCount(0);
        tax.SetItemsCount(0);
        return;
    }
    // A missing card counts as 0 gold; fractions are dropped.
    auto gold = [](const Utils::CashCard* card) { return card ? static_cast<int>(card->Keeper().Get(TreasureKeeper::MONEY)) : 0; };
    FillIconTextRow(own, 0, "ICON_COUNTER_GOLD", std::to_string(gold(unit->PersonalCard())), tagOf("PersonalMoney"));
    own.SetItemsCount(1);
    own.SortItems(true);
    FillIconTextRow(tax, 0, "ICON_COUNTER_GOLD", std::to_string(gold(unit->TaxCard())), tagOf("TaxMoney"));
    tax.SetItemsCount(1);
    tax.SortItems(true);
}

// Reads the flag RefreshStats has just set, so the items of an entity without stats are not
// collected. The three lists are still filled, with no rows, which clears what was shown before.
void EntityCardPanel::RefreshItems(xEntity::eEntity* entity) {
    const ZQInventory* inventory = ZQInventory::FromEntity(entity);
    m_available[Backpack] = inventory && !EntityClasses::IsTaxer(entity);
    std::vector<ItemListRow> items, bottles, backpack;
    if (m_available[Stats] && inventory) {
        // Five slots lead to three lists: slots 2 to 4 all point to the backpack, so rows put into
        // any of them end up together. CollectItemRow receives the whole table for each item.
        std::vector<ItemListRow>* rows[5] = {&items, &bottles, &backpack, &backpack, &backpack};
        for (int list = 0; list < ZQInventory::LISTS; ++list)
            for (int i = 0; i < inventory->Count(list); ++i) CollectItemRow(*inventory->Item(list, i), rows);
    }
    const std::string window = WindowName();
    FillItemList(items, "inventory_LIST", window);
    FillItemList(bottles, "bottles_LIST", window);
    FillItemList(backpack, "backpack_LIST", window);
}

void EntityCardPanel::RefreshPerks(xEntity::eEntity* entity) {
    const RPGModule* module = RPGModule::Find(entity);
    if (!module) return;
    const ControlsListWrap list = CardList(WindowName(), "perk_LIST");
    int row = 0;
    for (const auto& perk : module->GetPerks()) {
        // System perks are left out and take no row, which keeps the numbering without gaps.
        if (perk->GetDescription().system) continue;
        const std::string name = perk->GetDescription().name.str();
        // The perk's name serves twice: for the icon and, inside "perk{...}", as the row's tag.
        FillObjectRow(list, row++, MakeIconName(name), "perk{" + name + "}", "");
    }
    list.SetItemsCount(row);
    list.SortItems(true);
}

void EntityCardPanel::RefreshActions(xEntity::eEntity* entity) {
    const UnitActions::ActionManager* manager = UnitActions::ActionManager::FromEntity(entity);
    m_available[Actions] = manager && !EntityClasses::IsTaxer(entity);
    // Without an action manager, or for a taxer, the list is left alone; the page itself is marked
    // unavailable.
    if (!m_available[Actions]) return;
    const ControlsListWrap list = CardList(WindowName(), "action_LIST");
    int row = 0;
    for (const UnitActions::UnitAction& action : manager->GetActions()) {
        const UnitActions::ActionStaticData* data = action.GetStaticData();
        // An action without static data is reported and skipped, so the others are still listed.
        // The test must come before `data` is read below.
        if (!data) {
            xDebug::Error("Game/Units/Actions/UnitAction", __LINE__, "Static data not set");
            continue;
        }
        if (data->system) continue;
        FillObjectRow(list, row++, MakeIconName(data->name.str()), "action{" + data->name.str() + "}", "");
    }
    list.SetItemsCount(row);
    list.SortItems(true);
}

// Sets the flags of the three building pages and fills the lists of those that apply. Refresh
// calls it for buildings only.
void EntityCardPanel::RefreshBuildingPages(xEntity::eEntity* entity, bool needMerchandise) {
    const std::string window = WindowName();
    const Home* home = FindExtender<Home>(entity);
    m_available[Visitors] = home != nullptr;
    // The visitors are copied into a vector because UnitRowsOf takes one, as it does for the
    // tenants.
    if (home) UnitRowsOf(window, "visitors_LIST", std::vector<xEntity::eEntity*>(home->Visitors().begin(), home->Visitors().end()));
    // The button follows the view option alone, while the page also needs a Building.
    if (m_host) m_host->SetChildVisible("BUT_merchandise", needMerchandise);
    const Building* building = Building::FromEntity(entity);
    m_available[Merchandise] = building && needMerchandise;
    if (m_available[Merchandise]) {
        std::vector<eTag> goods;
        Inventions::GetAvailableGoods(building, goods);
        const ControlsListWrap list = CardList(window, "merchandise_LIST");
        list.DisableSelection();
        int row = 0;
        // Each good becomes a row with its button icon and a tag made of its name and description
        // keys; the two status marks are not used for goods.
        for (const eTag& good : goods)
            FillStatusObjectRow(list, row++, GetButtonNameFromControl(good.str()),
                                "name{" + GoodNameKey(good.str()) + "} about{" + GoodDescKey(good.str()) + "}", "", false, false);
        list.SetItemsCount(row);
        list.SortItems(true);
        list.EnableSelection();
    }
    m_available[Tenants] = building != nullptr;
    if (building) {
        std::vector<xEntity::eEntity*> tenants;
        // Guild members that are not units are left out before the rows are made.
        for (xEntity::eEntity* tenant : building->GuildMembers())
            if (EntityClasses::IsUnit(tenant)) tenants.push_back(tenant);
        UnitRowsOf(window, "tenants_LIST", tenants);
    }
}

// m_tab selects the behaviour: -2 hides the card, 0 or more shows that tab, and -1 switches the
// card on or off for the current selection. Nothing happens while the main game window does not
// exist.
void EntityCardAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) {
    MainGameWindow* window = MainGameWindow::Existing();
    if (!window) return;
    EntityCardPanel& card = window->GetEntityCardPanel();
    if (m_tab == -2) {
        card.Hide();
    } else if (m_tab >= 0) {
        card.ShowTab(m_tab);
    } else {
        if (!component || GUI::IsUndefinedSelection(GetParameters())) return;
        // The open action works as a switch: a second press hides the card and does not go on to
        // the selection.
        if (card.IsOpen()) {
            card.Hide();
            return;
        }
        const SelectedEntityInfo& selection = window->GetSelection();
        xEntity::eEntity* entity = selection.GetLinkedEntity();
        // Without a linked entity, or with a zone selected, the card stays closed.
        if (!entity || selection.GetKind() == EntitySelect::KIND_ZONE || selection.GetRelation() != 3) return;
        // The same three classes for which ShowEntity picks a starting tab; any other entity does
        // not open the card.
        if (EntityClasses::IsHero(entity) || EntityClasses::IsBuilding(entity) || EntityClasses::IsTaxer(entity)) card.ShowEntity(entity);
    }
}

// The negative numbers -1 and -2 cannot collide with tab numbers, which start at 0. Taxman has no
// action of its own, since ShowEntity chooses that tab when a taxer is shown.
void RegisterEntityCardActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new EntityCardAction("EntityCardPanel_Open", -1));
    actions.RegisterAction(new EntityCardAction("EntityCardPanel_Close", -2));
    actions.RegisterAction(new EntityCardAction("EntityCardPanel_ShowAction", Actions));
    actions.RegisterAction(new EntityCardAction("EntityCardPanel_ShowDescription", About));
    actions.RegisterAction(new EntityCardAction("EntityCardPanel_ShowStatistics", Stats));
    actions.RegisterAction(new EntityCardAction("EntityCardPanel_ShowBackpack", Backpack));
    actions.RegisterAction(new EntityCardAction("EntityCardPanel_ShowMerchandise", Merchandise));
    actions.RegisterAction(new EntityCardAction("EntityCardPanel_ShowVisitors", Visitors));
    actions.RegisterAction(new EntityCardAction("EntityCardPanel_ShowTenants", Tenants));
}

}  // namespace Game::Ui
