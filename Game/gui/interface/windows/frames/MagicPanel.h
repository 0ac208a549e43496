#pragma once
// The magic panel of the main game window: the spells the current player may cast. Ordinary
// spells are the items of the list "LIST_magic" inside "spellpanel"; special spells (the regal
// artefacts) take the buttons "BUT_orb", "BUT_mantle", "BUT_scepter" and "BUT_crown" in that
// order, and the bar "prog_regal_value" shows their shared cool-down. A spell the kingdom cannot
// pay or that cools down is inactive, its icon tinted from the console gradient
// (MagicPanelGradient.h): Gradient(1) while too dear, Gradient(remaining) while cooling. Clicking
// a spell sends 7000155 with its name (MagicPanelActions.h), which the window turns into the
// spell cast control.
//
// The spells whose state changes with time or gold (a price or a cool-down) are tracked, at most
// 30; they are looked at again on every multiplayer step while some cool-down runs (13064) and
// when the gold changes (RefreshGold). The list is built again on the window's next periodic
// update after the spell book changed (7000527), an artefact came or went (7000156, 7000157) or
// a level started (7000079).
#include <string>

#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Eventable.h"
#include "engine/core/Tag.h"

namespace Game::Magic {
class Spell;
class SpellBook;
}  // namespace Game::Magic

namespace Game::Ui {

class BasicWindow;

class MagicPanel : public eEventable {
public:
    static constexpr const char* kSpellList = "LIST_magic";
    static constexpr const char* kPanel = "spellpanel";
    static constexpr int MAX_TRACKED = 30;
    static constexpr int ARTEFACT_SLOTS = 4;
    static constexpr int EV_SPELL_BOOK_CHANGED = 7000527;
    static constexpr int EV_ARTEFACT_GIVEN = 7000156;
    static constexpr int EV_ARTEFACT_TAKEN = 7000157;
    static constexpr int EV_LEVEL_STARTED = 7000079;
    static constexpr int EV_SCENE_DROPPED = 13059;
    static constexpr int EV_MULTIPLAYER_STEP = 13064;
    static constexpr int EV_SPELL_CHOSEN = 7000155;

    explicit MagicPanel(BasicWindow* owner);
    ~MagicPanel() override;
    MagicPanel(const MagicPanel&) = delete;
    MagicPanel& operator=(const MagicPanel&) = delete;

    // The main game window's panel, or null without a window.
    static MagicPanel* Find();
    // The artefact button of a slot (0..3): "BUT_orb", "BUT_mantle", "BUT_scepter", "BUT_crown".
    static const char* ArtefactButton(int slot);

    // The artefact slots unused, the regal bar full and hidden.
    void Reset();
    // The current player's spells and its kingdom's gold; the list deselected; the mark cleared.
    void Refresh();
    // The tracked spells' states with the current kingdom's gold.
    void RefreshGold();
    void Rebuild(const Magic::SpellBook& book, float gold);
    void UpdateSpells(float gold);
    void SetArtefactButton(const Magic::Spell& spell, int slot);
    void SetArtefactState(int slot, bool active);
    // The list's item of the spell selected, then 7000155 with its name.
    void SelectSpell(const std::string& spell);
    void DeselectAll();
    void DeselectList() { DeselectAll(); }

    bool IsDirty() const { return m_dirty; }
    void MarkDirty() { m_dirty = true; }
    int TrackedCount() const { return m_tracked.Size(); }
    // The width of "spellpanel" for n items of the list (its "size_columns" and "item_border").
    int PanelWidth(int items) const;
    const std::string& WindowName() const { return m_windowName; }

    void HandleEvent(const eEvent& event) override;

private:
    void Track(eTag spell);

    bool m_dirty = false;
    std::string m_windowName;
    std::string m_listName = kSpellList;
    bool m_regalCooling = false;
    StackArray<eTag, MAX_TRACKED> m_tracked;
    bool m_trackWarned = false;
};

}  // namespace Game::Ui
