/*
 * Shows spawn programs in two trees, the mission's and the global ones, with an editor below for
 * the chosen program's parameters. Create makes the three editors, Attach points the trees at
 * their collections, and a choice in either tree ends in ShowSelection, which sets up the lower
 * editor. Attach and OnVisible do nothing while m_mission is null, so they may be called before
 * Create.
 */
#include "Game/Spawn/Editor/SpawnProgramEditorBar.h"

#include <memory>

#include "Game/Spawn/Programs/GlobalSpawnProgramsDB.h"
#include "Game/Spawn/Programs/SpawnProgram.h"
#include "Game/Spawn/Programs/SpawnProgramCollection.h"
#include "engine/core/Event.h"
#include "engine/ui/DDAEditor.h"
#include "engine/ui/Widgets.h"

namespace xSceneControl {

SpawnProgramEditorBar::SpawnProgramEditorBar(std::string name) : eSceneControlBar(std::move(name)) {
    SetHandler(EV_LEVEL_CHANGED, true);
    SetHandler(EV_SHOW_SELECTION, true);
}

SpawnProgramEditorBar::~SpawnProgramEditorBar() = default;

void SpawnProgramEditorBar::Register() {
    // Being static, the record is made once, however often Register is called; the function in it
    // makes a new bar on each call.
    static const ePanelEditorInfo record(
        GROUP, NAME, std::string(GROUP) + "/" + NAME, [] { return static_cast<xUi::eDialog*>(new SpawnProgramEditorBar()); }, 9.0f);
    (void)record;
}

xUi::eDDAEditor* SpawnProgramEditorBar::AddEditor(const char* group, int y, int height) {
    const int width = static_cast<int>(static_cast<float>(Width()) * TREE_WIDTH);
    auto frame = std::make_unique<xUi::Group>(group, group);
    frame->SetPlace(0, y, width, height);
    auto editor = std::make_unique<xUi::eDDAEditor>("editor");
    editor->SetPlace(0, 0, width, height);
    // The plain pointer is taken before the editor is moved into its frame. The frame then owns
    // the editor and the bar owns the frame, so callers must not delete what they get.
    xUi::eDDAEditor* made = editor.get();
    frame->AddChild(std::move(editor));
    AddChild(std::move(frame));
    return made;
}

void SpawnProgramEditorBar::Create() {
    eSceneControlBar::Create();
    const int treeHeight = static_cast<int>(static_cast<float>(Height()) * TREE_HEIGHT);
    m_mission = AddEditor("Spawn prog's", TOP, treeHeight);
    m_global = AddEditor("Global spawn prog's", TOP + treeHeight, treeHeight);
    const int paramsTop = TOP + 2 * treeHeight + GAP;
    // Fills what the trees leave, less a gap at the bottom: with a height of 600, trees of 180,
    // TOP 20 and GAP 5, it starts at 385 and is 210 high.
    m_params = AddEditor("Prog's params", paramsTop, Height() - GAP - paramsTop);
    // The trees' choices reach the bar under the codes the bar tells them apart by.
    m_mission->MapNotify(xUi::eDDAEditor::NOTIFY_SELECT, NOTIFY_MISSION_SELECT);
    m_global->MapNotify(xUi::eDDAEditor::NOTIFY_SELECT, NOTIFY_GLOBAL_SELECT);
    m_mission->TreeExpandFolders(0);
}

// Runs again on each level change, to point the trees at the collections current then.
void SpawnProgramEditorBar::Attach() {
    if (!m_mission) return;
    m_mission->Setup(Game::SpawnProgramCollection::Get());
    m_global->Setup(Game::GlobalSpawnProgramsDB::Get());
    m_attached = true;
}

void SpawnProgramEditorBar::ShowSelection(const xUi::eDDAEditor* tree, Game::SpawnProgramCollectionBase* collection) {
    if (!tree || !m_params || !collection) return;
    const std::vector<std::string>& path = tree->Selected();
    // A folder, an empty choice or an unknown name leaves the parameters of the program shown
    // before.
    if (path.empty() || (tree->SelectedFlags() & xUi::eDDAEditor::FLAG_FOLDER) != 0) return;
    if (Game::SpawnProgram* program = collection->Find(path.back())) m_params->Setup(program);
}

void SpawnProgramEditorBar::OnVisible(bool visible) {
    if (!visible || !m_mission) return;
    // Once attached, showing the bar again only refreshes the mission tree.
    if (m_attached) m_mission->Refresh();
    else Attach();
    ShowSelection(m_mission, Game::SpawnProgramCollection::Get());
}

void SpawnProgramEditorBar::OnNotifyFrom(const xUi::eNotification& notification) {
    if (notification.from == m_mission && notification.code == NOTIFY_MISSION_SELECT)
        ShowSelection(m_mission, Game::SpawnProgramCollection::Get());
    else if (notification.from == m_global && notification.code == NOTIFY_GLOBAL_SELECT)
        ShowSelection(m_global, Game::GlobalSpawnProgramsDB::Get());
}

void SpawnProgramEditorBar::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_LEVEL_CHANGED) {
        // The tree is attached first, so that the selection is read from it after it has been
        // given the new level's collection.
        Attach();
        ShowSelection(m_mission, Game::SpawnProgramCollection::Get());
    } else if (event.Id() == EV_SHOW_SELECTION) {
        ShowSelection(m_mission, Game::SpawnProgramCollection::Get());
    }
}

}  // namespace xSceneControl
