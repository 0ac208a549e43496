/*
 * Lets a designer edit a private list of rows and carries it over to the mission's kingdoms on OK.
 * Create fills the list from the current scene and hands it to the tree, which works on that same
 * list. Until Apply runs, the kingdoms themselves are untouched. Apply matches rows to kingdoms by
 * name only, removing first, then adding, then copying descriptors.
 */
#include "Game/Kingdoms/KingdomsEditor.h"

#include <exception>
#include <memory>
#include <vector>

#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Utility/ConsoleCommand.h"
#include "Game/Utility/ToggleToolWindow.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/ui/DDAEditor.h"
#include "engine/ui/Widgets.h"

namespace Game::Trading {

namespace {
constexpr const char* KINGDOMS_GROUP = "kingdoms group";
constexpr const char* KINGDOMS_TREE = "kingdoms tree";
}  // namespace

void KingdomsEditor::Fill() {
    m_list.Clear();
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!kingdoms) return;
    for (const auto& kingdom : *kingdoms) {
        KingdomDescriptorDDA* row = m_list.NewItem(kingdom->GetName().str());
        if (!row) continue;
        // Puts the kingdom's own tag in place of the one NewItem made from text.
        row->SetName(kingdom->GetName());
        row->SetHumanPlayer(kingdom->GetDescriptor().IsHumanPlayer());
    }
}

void KingdomsEditor::Create() {
    // Reset before the old group is removed, so the member never points at a tree that has gone.
    m_editor = nullptr;
    // Made again: the earlier group and its tree go.
    if (xUi::eDialog* old = GetDialog(KINGDOMS_GROUP)) RemoveChild(old);
    eBox::Create();
    Fill();

    SetPlace(X(), Y(), WIDTH, HEIGHT);
    auto* group = static_cast<xUi::Group*>(AddChild(std::make_unique<xUi::Group>(KINGDOMS_GROUP, " Kingdoms manager ")));
    group->SetPlace(CENTRED, 15, Width(), Height() - 60);
    auto* tree = static_cast<xUi::eDDAEditor*>(group->AddChild(std::make_unique<xUi::eDDAEditor>(KINGDOMS_TREE)));
    tree->SetPlace(CENTRED, 17, group->Width(), group->Height() - 30);
    tree->TreeTurnOnRight(1);
    tree->TreeSortMode(3);
    tree->TreeExpandFolders(0);
    AddButtons(BUTTON_OK | BUTTON_CANCEL);
    m_editor = tree;
    m_editor->Setup(&m_list);
}

void KingdomsEditor::OnVisible(bool visible) {
    eBox::OnVisible(visible);
    if (!visible || !m_editor) return;
    // A tree that still has its object only needs a refresh; one without is given the list again.
    if (m_editor->Object()) m_editor->Refresh();
    else m_editor->Setup(&m_list);
}

void KingdomsEditor::OnNotify(int code) {
    if (code == NOTIFY_OK) {
        Apply();
        EndModal(NOTIFY_OK);
    } else if (code == NOTIFY_CANCEL) {
        m_list.Clear();
        EndModal(NOTIFY_CANCEL);
    } else {
        eBox::OnNotify(code);
    }
}

void KingdomsEditor::Apply() {
    Kingdoms* kingdoms = Kingdoms::Get();
    if (!kingdoms) return;
    // Collected first, because RemoveKingdom erases from the very vector this loop walks.
    std::vector<KingdomDescriptor> gone;
    for (const auto& kingdom : *kingdoms)
        if (m_list.Item_Find(kingdom->GetName().str()) < 0) gone.push_back(kingdom->GetDescriptor());
    for (const KingdomDescriptor& kingdom : gone) kingdoms->RemoveKingdom(kingdom);

    for (int i = 0; i < m_list.Count(); ++i) {
        const KingdomDescriptor& row = *m_list.Item(i);
        // Two rows with the same new name make one kingdom: the second row finds what the first
        // one added.
        if (kingdoms->FindKingdom(row)) continue;
        // Caught per row, so a refused kingdom does not keep later rows from being tried.
        try {
            kingdoms->AddKingdom(row);
        } catch (const std::exception& error) {
            // A 17th kingdom: the diplomacy refuses it, and the row is left out.
            xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
        }
    }
    // A separate pass reaches both old and new kingdoms and skips refused rows. Where rows share a
    // name, the last one's flag stays.
    for (int i = 0; i < m_list.Count(); ++i) {
        const KingdomDescriptor& row = *m_list.Item(i);
        if (Kingdom* kingdom = kingdoms->FindKingdom(row)) kingdom->SetDescriptor(row);
    }
}

}  // namespace Game::Trading

namespace xConsole {

class eAtom_zqKingdomsEditor : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) override {
        return Utility::ToggleToolWindow(result, "zqKingdomsEditor", "edits the mission's kingdoms",
                                         Game::Trading::KingdomsEditor::NAME);
    }
};

}  // namespace xConsole

namespace Game::Trading {

void RegisterKingdomsEditor() {
    // Static, so the dialog record outlives this call.
    static xUi::eDialogInfo dialog(KingdomsEditor::NAME, []() -> xUi::eDialog* { return new KingdomsEditor; });
    xUi::RegisterDialog(dialog);
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqKingdomsEditor>("zqKingdomsEditor");
}

}  // namespace Game::Trading
