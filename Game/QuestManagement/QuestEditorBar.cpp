/*
 * Shows the quest list as a tree and turns the selected item into the list's current quest. Create
 * maps the tree's notifications to two codes of the bar, and OnNotify answers them by reading the
 * selection or toggling the quest window. ReadSelection is the one place that sets the current
 * quest, and QuestEditor later finds the quest by that name.
 */
#include "Game/QuestManagement/QuestEditorBar.h"

#include <memory>

#include "Game/QuestManagement/QuestEditor.h"
#include "Game/QuestManagement/Quests.h"
#include "Game/Utility/JoinPathParts.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"
#include "engine/ui/DDAEditor.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/WindowToggle.h"

namespace xSceneControl {

namespace {

constexpr const char* QUESTS_TREE = "quests tree";
constexpr int EV_BAR_ITEM_RENAMED = 13046;

// The tree editor's notifications as the bar hears them.
constexpr std::pair<int, int> TREE_NOTIFICATIONS[] = {
    {266, QuestEditorBar::NOTIFY_TOGGLE_WINDOW},  {265, QuestEditorBar::NOTIFY_READ_SELECTION},
    {267, QuestEditorBar::NOTIFY_READ_SELECTION}, {4356, QuestEditorBar::NOTIFY_READ_SELECTION},
    {4358, QuestEditorBar::NOTIFY_READ_SELECTION}, {4359, QuestEditorBar::NOTIFY_TOGGLE_WINDOW},
};

}  // namespace

QuestEditorBar::~QuestEditorBar() {
    SetHandler(xScene::EV_SCENE_RELOADED, false);
    SetHandler(EV_BAR_ITEM_RENAMED, false);
}

void QuestEditorBar::Create() {
    ePanelEditorBar_GC::Create();
    // Forgets the earlier selection before the tree it came from is removed; ReadSelection below
    // sets it again.
    m_selected = nullptr;
    // Made again: the earlier group and its tree go.
    if (xUi::eDialog* old = GetDialog(GROUP)) RemoveChild(old);
    m_group = static_cast<xUi::Group*>(AddChild(std::make_unique<xUi::Group>(GROUP, GROUP)));
    // The group takes ten elevenths of the height, cut to whole pixels: a bar 500 high gives 454.
    m_group->SetPlace(CENTRED, 3, Width(), static_cast<int>(Height() * 0.9090909090909091));
    m_tree = static_cast<xUi::eDDAEditor*>(m_group->AddChild(std::make_unique<xUi::eDDAEditor>(QUESTS_TREE)));
    m_tree->SetPlace(0, 0, m_group->Width(), m_group->Height());
    m_tree->TreeTurnOnRight(1);
    m_tree->TreeSortMode(3);
    for (const auto& [from, to] : TREE_NOTIFICATIONS) m_tree->MapNotify(from, to);
    // The tree needs its page before a selection can be read from it, so binding comes first.
    BindTree();
    ReadSelection();
    m_tree->TreeExpandFolders(0);
    SetHandler(xScene::EV_SCENE_RELOADED, true);
    SetHandler(EV_BAR_ITEM_RENAMED, true);
}

void QuestEditorBar::BindTree() {
    Game::Quests* quests = Game::Quests::Get();
    // Without a quest list the tree is set up with null and so lets go of the former scene's page.
    m_tree->Setup(quests ? quests->DDA_Server() : nullptr);
}

void QuestEditorBar::ReadSelection() {
    // Null until Create has run.
    if (!m_tree) return;
    const std::vector<std::string>& path = m_tree->Selected();
    const uint32_t flags = m_tree->SelectedFlags();
    // A folder or an empty selection clears only the bar's own pointer; the quest list keeps its
    // current quest.
    if (path.empty() || (flags & xUi::eDDAEditor::FLAG_FOLDER)) {
        m_selected = nullptr;
        return;
    }
    const std::string name = Utility::JoinPathParts(path, flags);
    Game::Quests* quests = Game::Quests::Get();
    m_selected = quests ? quests->Quest(quests->Item_Find(name)) : nullptr;
    // The name is set even when the lookup above found no quest; QuestEditor's Bind checks for
    // that case itself.
    if (quests) quests->SetCurrentQuest(eTag(name));
}

void QuestEditorBar::OnNotify(int code) {
    if (code == NOTIFY_READ_SELECTION)
        ReadSelection();
    else if (code == NOTIFY_TOGGLE_WINDOW)
        xUi::WindowToggle(QuestEditor::NAME);
    else
        ePanelEditorBar_GC::OnNotify(code);
}

void QuestEditorBar::OnVisible(bool visible) {
    ePanelEditorBar_GC::OnVisible(visible);
    if (!visible || !m_tree) return;
    // With a quest selected the tree is only refreshed, not set up again; otherwise it is bound
    // anew, which also picks up a quest list that was not there before.
    if (m_selected)
        m_tree->Refresh();
    else
        BindTree();
    ReadSelection();
}

void QuestEditorBar::HandleEvent(const eEvent& event) {
    if (!m_tree) return;
    if (event.Id() == xScene::EV_SCENE_RELOADED) {
        BindTree();
        ReadSelection();
    } else if (event.Id() == EV_BAR_ITEM_RENAMED) {
        // A rename keeps the same list, so the tree stays bound; only the path and the name made
        // from it have to be read again.
        ReadSelection();
    }
}

}  // namespace xSceneControl
