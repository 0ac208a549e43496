/*
 * Keeps the spell list and the artefact buttons in step with the current player's spell book, the
 * kingdom's gold and the running cool-downs. Changes to the set of spells only set the dirty mark;
 * Refresh later clears it and calls Rebuild, which lays out items and buttons, fills the tracked
 * list and ends in UpdateSpells. Gold changes and cool-down steps go through RefreshGold straight
 * to UpdateSpells, which touches tracked spells alone, so it has nothing to work on until Rebuild
 * has run. Items and buttons carry their spell in a tag, which serves both to find an item again
 * and to resolve a click.
 */
#include "Game/gui/interface/windows/frames/MagicPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"
#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "Game/Utility/StringEventData.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Magic/CulldownManager.h"
#include "Game/Magic/Spell.h"
#include "Game/Magic/SpellBook.h"
#include "Game/Magic/Spells.h"
#include "Game/PlayerManagement/Player.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/MagicPanelGradient.h"
#include "Localization/LocalizerText.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"

namespace Game::Ui {

namespace {

constexpr const char* kMagicPanelSource = "gui/interface/windows/frames/magicPanel";
// Prices and cool-downs up to this count as zero, so a price of 1 already makes a spell tracked.
constexpr float SPELL_EPSILON = 0.00000012f;
// The index here is the slot number that Rebuild hands out, so the order decides which button a
// special spell takes.
constexpr const char* ARTEFACT_BUTTONS[MagicPanel::ARTEFACT_SLOTS] = {"BUT_orb", "BUT_mantle", "BUT_scepter", "BUT_crown"};
constexpr int MAGIC_PANEL_EVENTS[] = {MagicPanel::EV_SPELL_BOOK_CHANGED, MagicPanel::EV_ARTEFACT_GIVEN, MagicPanel::EV_ARTEFACT_TAKEN,
                                      MagicPanel::EV_LEVEL_STARTED,      MagicPanel::EV_SCENE_DROPPED,  MagicPanel::EV_MULTIPLAYER_STEP};

// BeginCastFromTag in MagicPanelActions.cpp cuts the name back out between "magic{" and "}", so
// both places must keep the same form. UpdateSpells and SelectSpell also use the whole string as
// the key of a list item.
std::string SpellItemTag(eTag spell) { return "magic{" + spell.str() + "}"; }

std::string LocalizedName(eTag spell) {
    // A spell without its name in the tables shows the key: the panel is still filled.
    std::string text = "#" + spell.str() + "_name";
    Localization::LocalizerText* localizer = GetLocalizerText();
    if (localizer && localizer->HasKey(text)) localizer->LocalizeInPlace(text);
    return text;
}

// Null both without a player manager and without a current kingdom; callers test it before reading
// the gold.
const Kingdom* PanelKingdom() {
    const PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentKingdom() : nullptr;
}

float PanelGold(const Kingdom& kingdom) { return kingdom.Get(TreasureKeeper::MONEY); }

// The remaining cool-down of the spell, 0..1 (the shared one for special spells).
float RemainingCulldown(eTag spell) {
    Magic::CulldownManager* culldowns = Magic::CulldownManager::Get();
    // Without a manager nothing counts as cooling, so the price alone decides whether a spell is
    // active.
    return culldowns ? culldowns->GetCulldownFraction(spell) : 0.0f;
}

}  // namespace

// Handlers are switched on and off from the same table, so an event added to it is also released
// by the destructor. The owner argument is not used: the panel addresses its window by name.
MagicPanel::MagicPanel(BasicWindow*) : m_windowName(MainGameWindow::kWindowName) {
    for (int event : MAGIC_PANEL_EVENTS) SetHandler(event, true);
}

MagicPanel::~MagicPanel() {
    for (int event : MAGIC_PANEL_EVENTS) SetHandler(event, false);
}

MagicPanel* MagicPanel::Find() {
    MainGameWindow* window = MainGameWindow::Current();
    return window ? &window->GetMagicPanel() : nullptr;
}

// A slot out of range gives an empty string and not null, so the result can go straight into a
// std::string.
const char* MagicPanel::ArtefactButton(int slot) { return slot >= 0 && slot < ARTEFACT_SLOTS ? ARTEFACT_BUTTONS[slot] : ""; }

void MagicPanel::Reset() {
    // Matches the full bar written below: with the flag down, an idle multiplayer step sees no
    // change and does not write the bar again.
    m_regalCooling = false;
    GUI::BeginChangePropertiesForWindow(m_windowName);
    for (const char* button : ARTEFACT_BUTTONS) {
        GUI::ChangeProperty(std::string(button) + "_vis", false);
        GUI::ChangeProperty(button, "active", false);
        GUI::ChangeProperty(button, "visible", false);
    }
    GUI::ChangeProperty("prog_regal_value", 100);
    GUI::ChangeProperty("prog_regal_vis", false);
    GUI::EndChangeProperties();
}

void MagicPanel::Refresh() {
    // The mark goes even when there is no player or kingdom to show; the panel then stays as it is
    // until something marks it again.
    m_dirty = false;
    const PlayerManager* players = PlayerManager::Get();
    const Player* player = players ? players->GetCurrentPlayer() : nullptr;
    const Kingdom* kingdom = PanelKingdom();
    if (!player || !kingdom) return;
    Rebuild(player->GetSpellBook(), PanelGold(*kingdom));
    DeselectAll();
}

void MagicPanel::RefreshGold() {
    if (const Kingdom* kingdom = PanelKingdom()) UpdateSpells(PanelGold(*kingdom));
}

// Spells past the limit are left out of the tracked list. The warning comes once per rebuild,
// since Rebuild lowers m_trackWarned, and not once for each spell left out.
void MagicPanel::Track(eTag spell) {
    if (m_tracked.Full()) {
        if (!m_trackWarned)
            xDebug::Warning(0, kMagicPanelSource, 0,
                            format("more than %1% spells to track; '%2%' and later ones keep their state", MAX_TRACKED, spell.str()));
        m_trackWarned = true;
        return;
    }
    m_tracked.Add(spell);
}

// Walks the book once, giving special spells the button slots in book order and collecting the
// ordinary ones, because the list needs its item count before any item can be filled. Tracking
// starts afresh here, so spells gone from the book are no longer updated.
void MagicPanel::Rebuild(const Magic::SpellBook& book, float gold) {
    m_tracked.Clear();
    m_trackWarned = false;
    const ControlsListWrap list(m_windowName, m_listName, false);
    list.DisableSelection();
    int slot = -1;
    std::vector<const Magic::Spell*> ordinary;
    for (int i = 0; i < book.Count(); ++i) {
        const Magic::Spell* spell = Magic::FindSpell(book.At(i));
        // A spell that is unknown or has no icon is neither shown nor tracked, and uses up no
        // slot.
        if (!spell || spell->icon.empty()) continue;
        if (spell->culldownTime > SPELL_EPSILON || static_cast<float>(spell->costMoney) > SPELL_EPSILON) Track(spell->name);
        if (spell->special)
            SetArtefactButton(*spell, ++slot);
        else
            ordinary.push_back(spell);
    }
    const int items = static_cast<int>(ordinary.size());
    list.SetItemsCount(items);
    for (int item = 0; item < items; ++item) {
        const Magic::Spell& spell = *ordinary[static_cast<size_t>(item)];
        GUI::AutoChangeProperty(list, item)
            .SetString("spell_icon", spell.icon)
            .SetString("tag", SpellItemTag(spell.name))
            .SetBool("active", false)
            .SetString("spell_cost", std::to_string(spell.costMoney));
    }
    // Sorting may move the items, so the index used for filling no longer identifies a spell; from
    // here on items are addressed by tag.
    list.SortItems(true);
    list.EnableSelection();
    list.DeselectAllItems(false);
    GUI::BeginChangePropertiesForWindow(m_windowName);
    GUI::ChangeProperty(kPanel, "width", PanelWidth(items));
    GUI::ChangeProperty(kPanel, "visible", items > 0);
    GUI::ChangeProperty("prog_regal_vis", slot >= 0);
    GUI::EndChangeProperties();
    // Comes after EndChangeProperties because SetArtefactState opens a property batch of its own.
    // Items and buttons were set up inactive, and this call activates the tracked ones that are
    // affordable and ready.
    UpdateSpells(gold);
}

// The width grows with the items only until one row is full. With 5 columns and a border of 4, 3
// items give 4 * 4 + 32 * 3 + 52 = 164, while 8 items count as 5 and give 4 * 6 + 32 * 5 + 52 =
// 236. No items give 0, and Rebuild hides the panel in that case.
int MagicPanel::PanelWidth(int items) const {
    if (items < 1) return 0;
    const ControlsListWrap list(m_windowName, m_listName, false);
    int columns = 0;
    int border = 0;
    try {
        columns = list.GetProperty("size_columns").GetInt();
        border = list.GetProperty("item_border").GetInt();
    } catch (const GUI::bad_get&) {
        // A layout whose list gives these as another type: reported, and the panel takes the
        // width of its items alone.
        xDebug::Warning(0, kMagicPanelSource, 0, format("%1%: \"size_columns\" or \"item_border\" is not an int", m_listName));
    }
    const int shown = std::min(items, std::max(columns, 0));
    return border * (shown + 1) + 32 * shown + 52;
}

// Prepares a button but leaves it hidden and inactive; SetArtefactState shows it. The textures are
// derived from the spell's name, so a spell called "fire" needs "but_fire_n", "_p", "_h" and "_d".
// The same hint is set for the inactive button, so the name can be read there too.
void MagicPanel::SetArtefactButton(const Magic::Spell& spell, int slot) {
    if (slot < 0 || slot >= ARTEFACT_SLOTS) return;
    const std::string button = ARTEFACT_BUTTONS[slot];
    const std::string prefix = "but_" + spell.name.str();
    const std::string hint = LocalizedName(spell.name);
    GUI::BeginChangePropertiesForWindow(m_windowName);
    GUI::ChangeProperty(button + "_vis", false);
    GUI::ChangeProperty(button, "active", false);
    GUI::ChangeProperty(button, "tag", SpellItemTag(spell.name));
    GUI::ChangeProperty(button, "hint", hint);
    GUI::ChangeProperty(button, "inactive_hint", hint);
    GUI::ChangeProperty(button, "texture", prefix + "_n");
    GUI::ChangeProperty(button, "down_texture", prefix + "_p");
    GUI::ChangeProperty(button, "highlight_texture", prefix + "_h");
    GUI::ChangeProperty(button, "disabled_texture", prefix + "_d");
    GUI::EndChangeProperties();
}

void MagicPanel::SetArtefactState(int slot, bool active) {
    if (slot < 0 || slot >= ARTEFACT_SLOTS) return;
    const std::string button = ARTEFACT_BUTTONS[slot];
    GUI::BeginChangePropertiesForWindow(m_windowName);
    GUI::ChangeProperty(button + "_vis", true);
    GUI::ChangeProperty(button, "active", active);
    GUI::EndChangeProperties();
}

// Recomputes active state and tint from scratch, so it can be called at any time after Rebuild.
// Gold equal to the price is enough. When a spell is both too dear and cooling, the price wins:
// with 50 gold, a price of 80 and 0.4 remaining, the tint is Gradient(1) and not Gradient(0.4).
void MagicPanel::UpdateSpells(float gold) {
    const ControlsListWrap list(m_windowName, m_listName, false);
    const MagicPanelGradient& gradient = MagicPanelGradient::Instance();
    int slot = -1;
    for (int i = 0; i < m_tracked.Size(); ++i) {
        const Magic::Spell* spell = Magic::FindSpell(m_tracked[i]);
        if (!spell) continue;
        const bool tooDear = gold < static_cast<float>(spell->costMoney);
        const float remaining = RemainingCulldown(spell->name);
        const bool cooling = remaining > SPELL_EPSILON;
        const bool active = !tooDear && !cooling;
        if (spell->special) {
            // Artefact buttons get no tint, only the active flag.
            SetArtefactState(++slot, active);
            continue;
        }
        GUI::AutoChangeProperty(list, SpellItemTag(spell->name))
            .SetBool("active", active)
            .SetString("spell_icon_color", tooDear ? gradient.Gradient(1.0f) : cooling ? gradient.Gradient(remaining) : std::string());
    }
}

// Sends the same event as a click on the item, so listeners need not tell the two apart.
void MagicPanel::SelectSpell(const std::string& spell) {
    ControlsListWrap(m_windowName, m_listName, false).SelectItemByNameFunc(SpellItemTag(eTag(spell)), false);
    eEvent(EV_SPELL_CHOSEN, new StringEventData(spell)).Send();
}

void MagicPanel::DeselectAll() { ControlsListWrap(m_windowName, m_listName, false).DeselectAllItems(false); }

void MagicPanel::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case EV_LEVEL_STARTED:
            Reset();
            m_dirty = true;
            return;
        case EV_SCENE_DROPPED:
            // Emptied before the buttons are hidden: a later RefreshGold would otherwise reach
            // SetArtefactState for the old spells and show their buttons again.
            m_tracked.Clear();
            Reset();
            return;
        case EV_SPELL_BOOK_CHANGED:
        case EV_ARTEFACT_GIVEN:
        // Only marks, so several changes before the next update cost a single rebuild.
        case EV_ARTEFACT_TAKEN: m_dirty = true; return;
        case EV_MULTIPLAYER_STEP: {
            Magic::CulldownManager* culldowns = Magic::CulldownManager::Get();
            const bool cooling = culldowns && culldowns->IsSharedCulldownRunning();
            // True on each step while the shared cool-down runs and once more on the step after it
            // ends, which puts the bar back to 100. While it runs the bar fills up: 0.25 remaining
            // gives 75.
            if (cooling || cooling != m_regalCooling) {
                int value = 100;
                if (cooling) value = static_cast<int>(std::clamp(100.0f - RemainingCulldown(eTag()) * 100.0f, 0.0f, 100.0f));
                GUI::AutoChangeProperty(m_windowName).SetInt("prog_regal_value", value);
            }
            m_regalCooling = cooling;
            if (!cooling && !(culldowns && culldowns->IsAnyCulldownRunning())) return;
            RefreshGold();
            return;
        }
        default: return;
    }
}

}  // namespace Game::Ui
