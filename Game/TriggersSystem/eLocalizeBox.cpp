/*
 * Runs the dialog in which a localization key is picked. Create builds the controls, reads the
 * keys of the level's table into the shared list, copies them to the engine's global item list and
 * fills the tree from there. After that the controls send commands to OnNotify, which moves a tree
 * choice or search result into the key field and its text into the panel. The key field is what
 * counts in the end: DDA_Handle copies it to the target, so searching or browsing alone changes no
 * parameter.
 */
#include "Game/TriggersSystem/eLocalizeBox.h"

#include <algorithm>

#include "Game/Utility/BrowserDisplayText.h"
#include "Game/Utility/Localize.h"
#include "Localization/LocalizerText.h"
#include "StdLibrary/Std/StringCase.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/LocalItems.h"
#include "engine/dda/Context.h"
#include "engine/dda/Exchange.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"

namespace Game::TriggerSystem {

namespace {

// One list for all boxes, made at first use. Keys() hands out a reference to it, so a caller
// holding that reference sees the contents change when another box is created.
std::vector<std::string>& SharedKeys() {
    static std::vector<std::string> keys;
    return keys;
}

// The localization table of the scene: the one named after its level.
string CurrentTableName() { return xScene::eScene::the ? xScene::eScene::the->LevelName() : string(); }

}  // namespace

const std::vector<std::string>& eLocalizeBox::Keys() { return SharedKeys(); }

string eLocalizeBox::DisplayText(const string& key) { return BrowserDisplayText(key); }

void eLocalizeBox::Create() {
    Title("Localization key");
    SetPlace(CENTRED, CENTRED, WIDTH, HEIGHT);
    AddChild(std::make_unique<xUi::Text>("search_label", "search: "));
    m_search = static_cast<xUi::eInput*>(AddChild(std::make_unique<xUi::eInput>("search")));
    m_search->SetPlace(0, 20, 250, 20);
    m_search->MapNotify(xUi::eInput::NOTIFY_CHANGE, CMD_SEARCH_TYPED);
    m_search->MapNotify(xUi::eInput::NOTIFY_ENTER, CMD_SEARCH);
    m_search->SelectAll();
    xUi::SetKeyboardFocus(m_search);
    m_tree = static_cast<xUi::eTree*>(AddChild(std::make_unique<xUi::eTree>("tree")));
    m_tree->SetPlace(0, 45, 250, HEIGHT - 80);
    m_tree->Skin("browser");
    m_tree->SortMode(3);
    m_panel = static_cast<xUi::Text*>(AddChild(std::make_unique<xUi::Text>("text")));
    m_panel->SetPlace(290, 20, 310, 160);
    AddChild(std::make_unique<xUi::Text>("key_label", "key: "));
    m_key = static_cast<xUi::eInput*>(AddChild(std::make_unique<xUi::eInput>("key")));
    m_key->SetPlace(290, 195, 310, 20);
    m_key->MapNotify(xUi::eInput::NOTIFY_CHANGE, CMD_KEY_TYPED);
    m_key->MapNotify(xUi::eInput::NOTIFY_ENTER, CMD_KEY_TYPED);
    // The target's key is shown before the table is read, and it need not be in the table. An
    // empty or one-character key goes into the field but is not looked up for the panel.
    if (m_target) {
        m_key->SetText(*m_target);
        if (m_target->size() > 1) ShowText(*m_target);
    }
    AddButtons(BUTTON_OK | BUTTON_CANCEL);

    std::vector<std::string>& keys = SharedKeys();
    keys.clear();
    const string table = CurrentTableName();
    // Without a localizer this condition is false, so no error is reported and the box opens with
    // an empty tree.
    if (const Localization::LocalizerText* localizer = Ui::GlobalLocalizer();
        localizer && !localizer->ListTableKeys(table, keys, MAX_KEYS)) {
        // Shipped tables are bounded by the compiled format; a table past the browser's list is
        // refused rather than shown in part.
        xConsole::eWriter(xConsole::MODE_ERROR) << "Localization key browser: the table \"" << table << "\" holds more than "
                                                << MAX_KEYS << " keys" << xConsole::endl;
        // Leaves Keys() empty rather than partly filled. The return below comes before the global
        // item list is cleared, so that list keeps what it held before this box.
        keys.clear();
        EndModal(NOTIFY_CANCEL);
        return;
    }
    xText::xLocal::eItems& items = xText::xLocal::eItems::Global();
    items.Clear();
    // Only the keys matter to the tree, so each is inserted with an empty text, and a key already
    // present is passed over.
    for (const std::string& key : keys)
        if (!items.Has(key)) items.Insert(key, string());
    Title("Localization key browser.");
    FillTree();
    // Nothing chosen or searched for yet: the target's key stays in the key field (taking the
    // empty search text would hand an empty key back on OK).
    if (m_tree->ItemSelected() || !m_search->GetText().empty()) OnTreeChoice();
}

void eLocalizeBox::ShowText(const string& key) {
    if (m_panel) m_panel->SetText(DisplayText(key));
}

void eLocalizeBox::ShowKey(const string& key) {
    m_key->SetText(key);
    ShowText(key);
}

// Without a selected key the search text takes over, even when it is empty; that is why Create
// calls this only under a condition.
void eLocalizeBox::OnTreeChoice() { ShowKey(m_tree->ItemSelected() ? m_tree->Selected() : m_search->GetText()); }

void eLocalizeBox::OnSearchTyped() {
    const string& text = m_search->GetText();
    // Needs the full key exactly as stored, with no lower-casing, unlike OnSearch. Selecting the
    // empty string drops an earlier choice as soon as the text stops being a key.
    m_tree->Select(xText::xLocal::eItems::Global().Has(text) ? text : string());
}

void eLocalizeBox::OnSearch() {
    string wanted = m_search->GetText();
    // Only the typed text is lowered; the keys are compared as stored. Typing "Quest" looks for
    // "quest" and, of "a/quest_1" and "b/quest_2", takes the first. An empty text is found in
    // every key, so it selects the first item.
    StdLib::ToLower(wanted);
    for (const auto& item : xText::xLocal::eItems::Global().Items()) {
        if (item.first.find(wanted) == std::string::npos) continue;
        m_tree->Select(item.first);
        m_found = item.first;
        return;
    }
    // Takes the text from the field again, because wanted was lowered and the key should keep the
    // capitals as typed.
    m_found = m_search->GetText();
    if (m_found.size() >= 2) ShowKey(m_found);
}

void eLocalizeBox::FillTree() {
    // Reads the global item list, so Create has to fill that list before calling this.
    for (const auto& item : xText::xLocal::eItems::Global().Items()) m_tree->Insert(item.first);
}

void eLocalizeBox::OnNotify(int code) {
    switch (code) {
        case CMD_TREE_SELECT:
        case CMD_TREE_OTHER:
            OnTreeChoice();
            break;
        case CMD_PANEL_CLICK:
            if (m_tree->ItemSelected()) xUi::SetKeyboardFocus(m_search);
            break;
        case CMD_SEARCH_TYPED:
            OnSearchTyped();
            break;
        case CMD_SEARCH:
            OnSearch();
            break;
        case CMD_FILL_TREE:
            FillTree();
            break;
        case CMD_KEY_TYPED:
            // Calls ShowText and not ShowKey, which would write the text back into the field being
            // typed in. Below two characters the panel keeps its previous text.
            if (m_key->GetText().size() >= 2) ShowText(m_key->GetText());
            break;
        default:
            eBox::OnNotify(code);
            break;
    }
}

void eLocalizeBox::DDA_Handle() {
    eBox::DDA_Handle();
    // Read: the key's text; written: the new value.
    string value = m_key ? DisplayText(m_key->GetText()) : string();
    xDda::Exchange("value", value);
    const xDda::eContext* ctx = xDda::eContext::current;
    // m_key is null until Create has run; up to then an empty value is exchanged and neither the
    // target nor any control is touched.
    if (!ctx || !m_key) return;
    if (ctx->action == 1) {
        // The target gets the key itself, not the exchanged value, which holds the localized text.
        if (m_target) *m_target = m_key->GetText();
    } else if (ctx->action == 2) {
        // With a target its key wins and the exchanged value is ignored; only a box without one
        // takes the value as its key.
        const string key = m_target ? *m_target : value;
        m_key->SetText(key);
        if (key.size() > 1) ShowText(key);
        m_search->SelectAll();
    }
}

void RegisterLocalizeBox() {
    // Static so that the info object outlives this call; calling again passes the same object.
    static xUi::eDialogInfo dialog(eLocalizeBox::NAME, []() -> xUi::eDialog* { return new eLocalizeBox; });
    xUi::RegisterDialog(dialog);
}

}  // namespace Game::TriggerSystem
