#pragma once
// The localization-key browser of the mission-script editor (dialog "localize_box"): the keys of
// the mission's localization table as a tree (a key's "/" make folders), a search field, the
// localized text of the chosen key and the chosen key itself. A parameter holding a key opens it
// with its key as the target: the key field starts with it, and the target takes the key field's
// text when the editor reads the box's "value". The box registered for the dialog registry has
// no target, so reading it changes no parameter.
//
// Built (Create) with the table's keys, which also fill the engine's localization item list; the
// last box built decides both. A table of more than MAX_KEYS keys is reported on the console and
// the box closes (cancelled) instead of listing part of it.
//
// Commands from its controls:
//   265, 266  tree choice: the selected key (not a folder), else the search text, becomes the key
//   267       a click on the text panel: the search field takes the focus when a key is selected
//   268       search text typed: an exact key is selected in the tree, otherwise nothing
//   270       search confirmed: the first key (in key order) containing the lower-cased text is
//             selected; none: the text itself is the key when it has two characters or more
//   271       the tree is filled from the item list
//   272       key field typed or confirmed: its text is the key (shown when two characters or more)
#include <string>
#include <vector>

#include "engine/core/String.h"
#include "engine/ui/Box.h"
#include "engine/ui/Widgets.h"

namespace Game::TriggerSystem {

class eLocalizeBox : public xUi::eBox {
public:
    static constexpr const char* NAME = "localize_box";
    static constexpr std::size_t MAX_KEYS = 16384;
    static constexpr int WIDTH = 620;
    static constexpr int HEIGHT = 320;
    // The engine's placement value that centres a dialog in its parent.
    static constexpr int CENTRED = 0x10000000;

    enum Command : int {
        CMD_TREE_SELECT = 265,
        CMD_TREE_OTHER = 266,
        CMD_PANEL_CLICK = 267,
        CMD_SEARCH_TYPED = 268,
        CMD_SEARCH = 270,
        CMD_FILL_TREE = 271,
        CMD_KEY_TYPED = 272,
    };

    // `target`: the key string the box chooses for (not owned), or none.
    explicit eLocalizeBox(string* target = nullptr) : eBox(NAME), m_target(target) {}

    void Create() override;
    void OnNotify(int code) override;
    void HandleEvent(const eEvent&) override {}
    void DDA_Handle() override;

    // The key list the last box built (shared by every box).
    static const std::vector<std::string>& Keys();
    // A key's text as the browser shows it: localized, markup stripped.
    static string DisplayText(const string& key);

    xUi::eInput* SearchField() const { return m_search; }
    xUi::eInput* KeyField() const { return m_key; }
    xUi::eTree* Tree() const { return m_tree; }
    xUi::Text* TextPanel() const { return m_panel; }
    // The key the last search found.
    const string& Found() const { return m_found; }

private:
    // Shows the key in the key field and its text in the panel.
    void ShowKey(const string& key);
    void ShowText(const string& key);
    void OnTreeChoice();
    void OnSearchTyped();
    void OnSearch();
    void FillTree();

    string* m_target;
    xUi::eInput* m_search = nullptr;
    xUi::eTree* m_tree = nullptr;
    xUi::Text* m_panel = nullptr;
    xUi::eInput* m_key = nullptr;
    string m_found;
};

// The dialog class "localize_box" (a box without a target), once.
void RegisterLocalizeBox();

}  // namespace Game::TriggerSystem
