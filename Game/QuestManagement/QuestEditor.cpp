/*
 * Lays out the quest window and points its six editors at the current quest. Create builds the
 * groups and editors, then Bind looks the quest up by the name held in the quest list and hands
 * its data and script parts to the editors. Showing the window, a bind notification, a scene
 * reload and a rename all lead back to Bind, so the window keeps no quest pointer of its own.
 */
#include "Game/QuestManagement/QuestEditor.h"

#include <memory>

#include "Game/QuestManagement/QuestEditorBar.h"
#include "Game/QuestManagement/Quests.h"
#include "Game/Utility/ConsoleCommand.h"
#include "Game/Utility/ToggleToolWindow.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"
#include "engine/ui/DDAEditor.h"
#include "engine/ui/Widgets.h"

namespace xSceneControl {

namespace {

constexpr int EV_EDITOR_RENAMED = 13046;

struct GroupPlace {
    const char* title;
    int x, y, width, height;
};

// A group at its place in the parent, its editor filling it (none for nullptr).
xUi::eDDAEditor* AddGroup(xUi::eDialog& parent, const GroupPlace& place, bool withEditor, xUi::eDialog** group = nullptr) {
    // The title doubles as the name by which Create finds and removes an outer group when it runs
    // again.
    auto* made = parent.AddChild(std::make_unique<xUi::Group>(place.title, place.title));
    made->SetPlace(place.x, place.y, place.width, place.height);
    if (group) *group = made;
    if (!withEditor) return nullptr;
    auto* editor = static_cast<xUi::eDDAEditor*>(made->AddChild(std::make_unique<xUi::eDDAEditor>(place.title)));
    editor->SetPlace(0, 0, place.width, place.height);
    return editor;
}

}  // namespace

xUi::eDialogInfo& QuestEditor::Info() {
    // The record is a function-local static, so it exists from the first call on, whatever the
    // order in which other statics are set up.
    static xUi::eDialogInfo info(NAME, []() -> xUi::eDialog* { return new QuestEditor; });
    return info;
}

// Undoes the two registrations made at the end of Create.
QuestEditor::~QuestEditor() {
    SetHandler(xScene::EV_SCENE_RELOADED, false);
    SetHandler(EV_EDITOR_RENAMED, false);
}

void QuestEditor::Create() {
    eBox::Create();
    // Made again: the earlier groups and their editors go.
    for (const char* group : {"Params", "Conditions", "Actions"})
        if (xUi::eDialog* old = GetDialog(group)) RemoveChild(old);
    // Keeps the window's position and fixes only its size.
    SetPlace(X(), Y(), WIDTH, HEIGHT);
    m_params = AddGroup(*this, {"Params", 5, 20, 231, 575}, true);
    // AddGroup fills both pointers before they serve as parents below; a group without an editor
    // returns null, so its dialog comes back through the last argument.
    xUi::eDialog* conditions = nullptr;
    xUi::eDialog* actions = nullptr;
    AddGroup(*this, {"Conditions", 241, 20, 554, 345}, false, &conditions);
    m_launchCondition = AddGroup(*conditions, {"Launch condition", 5, 20, 544, 152}, true);
    // Places are relative to the parent group: this one ends at 5 + 267 = 272, and its neighbour
    // starts at 277, which leaves a gap of 5.
    m_victoryCondition = AddGroup(*conditions, {"Victory condition", 5, 182, 267, 152}, true);
    m_defeatCondition = AddGroup(*conditions, {"Defeat condition", 277, 182, 267, 152}, true);
    AddGroup(*this, {"Actions", 241, 375, 554, 215}, false, &actions);
    m_victoryReaction = AddGroup(*actions, {"Victory action", 5, 10, 267, 192}, true);
    m_defeatReaction = AddGroup(*actions, {"Defeat action", 277, 10, 267, 192}, true);
    // Must follow the last AddGroup, because Bind tests only m_params and then uses the other five
    // editors unchecked.
    Bind();
    SetHandler(xScene::EV_SCENE_RELOADED, true);
    SetHandler(EV_EDITOR_RENAMED, true);
}

void QuestEditor::Bind() {
    // Before Create there are no editors to bind, so early notifications and events end here.
    if (!m_params) return;
    Game::Quests* quests = Game::Quests::Get();
    // Looked up afresh on each call, so a renamed or reloaded quest is found by the list's current
    // name.
    Game::SC_Quest* quest = quests ? quests->Quest(quests->Item_Find(quests->CurrentQuest().str())) : nullptr;
    m_launchCondition->Setup(quest ? quest->LaunchCondition().Server() : nullptr);
    m_defeatCondition->Setup(quest ? quest->DefeatCondition().Server() : nullptr);
    m_victoryCondition->Setup(quest ? quest->VictoryCondition().Server() : nullptr);
    m_victoryReaction->Setup(quest ? quest->VictoryReaction().Server() : nullptr);
    m_defeatReaction->Setup(quest ? quest->DefeatReaction().Server() : nullptr);
    if (quest) m_params->Setup(&quest->Data());
}

void QuestEditor::OnNotify(int code) {
    if (code == NOTIFY_BIND)
        Bind();
    else
        eBox::OnNotify(code);
}

void QuestEditor::OnVisible(bool visible) {
    eBox::OnVisible(visible);
    // Hiding leaves the bindings alone; the next showing renews them.
    if (visible) Bind();
}

void QuestEditor::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_EDITOR_RENAMED || event.Id() == xScene::EV_SCENE_RELOADED) Bind();
}

}  // namespace xSceneControl

namespace xConsole {

// Toggles the quest window by the dialog name QuestEditor::NAME, the same name the quest page
// uses, so both act on the same window.
class eAtom_zqQuestEditor : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) override {
        return Utility::ToggleToolWindow(result, "zqQuestEditor", "edits the mission's quests", xSceneControl::QuestEditor::NAME);
    }
};

}  // namespace xConsole

namespace xSceneControl {

void RegisterQuestEditor() {
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqQuestEditor>("zqQuestEditor");
    // The record lists itself among the panel pages while it lives: made once.
    static const ePanelEditorInfo page("mission_editor", QuestEditorBar::NAME, std::string("mission_editor/") + QuestEditorBar::NAME,
                                       [] { return static_cast<xUi::eDialog*>(new QuestEditorBar); }, 8.0f);
}

}  // namespace xSceneControl
