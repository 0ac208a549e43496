#pragma once
// The quest page of the level editor's mission panel ("mission_editor/quests_editor"): a tree of
// the scene's quest list in which quests are added, named, deleted, turned on and off and selected.
// Selecting a quest (an item, not a folder) makes it the quest list's current quest, which the
// quest window "quest_editor" (QuestEditor.h) shows; the tree's editor button opens and closes that
// window. The tree's notifications reach the bar as 260 (selection changed: read it again) and 261
// (toggle the quest window). The bar reads the selection again when the scene is reloaded (13062,
// after binding the tree anew) and when the editor renames an item (13046).
#include "Game/QuestManagement/SC_Quest.h"
#include "engine/ui/PanelEditor.h"

namespace xUi {
class Group;
class eDDAEditor;
}  // namespace xUi

namespace xSceneControl {

class QuestEditorBar : public ePanelEditorBar_GC {
public:
    static constexpr const char* NAME = "quests_editor";
    static constexpr const char* GROUP = "Quests";
    static constexpr int NOTIFY_READ_SELECTION = 260;
    static constexpr int NOTIFY_TOGGLE_WINDOW = 261;
    // The engine's placement value that centres a dialog in its parent.
    static constexpr int CENTRED = 0x10000000;

    explicit QuestEditorBar(std::string name = NAME) : ePanelEditorBar_GC(std::move(name)) {}
    ~QuestEditorBar() override;

    void Create() override;
    void OnVisible(bool visible) override;
    void OnNotify(int code) override;
    void HandleEvent(const eEvent& event) override;

    xUi::Group* QuestsGroup() const { return m_group; }
    xUi::eDDAEditor* Tree() const { return m_tree; }
    // The selected quest's page, or null.
    xDda::eServer* Selected() const { return m_selected; }

private:
    void BindTree();
    void ReadSelection();

    xUi::Group* m_group = nullptr;
    xUi::eDDAEditor* m_tree = nullptr;
    xDda::eServer* m_selected = nullptr;
};

}  // namespace xSceneControl
