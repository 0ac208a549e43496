#pragma once
// The level editor's bar for spawn programs ("mission_editor/spawn_programms"), headless: three
// groups one under the other, each with a data-definition editor -
//   "Spawn prog's"         the mission's programs as a tree (folders collapsed at first)
//   "Global spawn prog's"  the global programs
//   "Prog's params"        the page of the program selected in either tree
// Choosing a program in the first tree (its notification 260) or in the second (0) shows it in the
// third; a folder or nothing chosen leaves the third as it was. A new level (engine event 13062)
// attaches the trees to the collections again; 13046 shows the first tree's choice again, and so
// does the bar becoming visible.
#include "engine/ui/PanelEditor.h"

namespace xUi {
class eDDAEditor;
}

namespace Game {
class SpawnProgramCollectionBase;
}

namespace xSceneControl {

class SpawnProgramEditorBar : public eSceneControlBar {
public:
    static constexpr const char* GROUP = "mission_editor";
    static constexpr const char* NAME = "spawn_programms";
    static constexpr int EV_LEVEL_CHANGED = 13062;
    static constexpr int EV_SHOW_SELECTION = 13046;
    static constexpr int NOTIFY_MISSION_SELECT = 260;
    static constexpr int NOTIFY_GLOBAL_SELECT = 0;
    static constexpr float TREE_WIDTH = 0.98f;
    static constexpr float TREE_HEIGHT = 0.3f;
    static constexpr int TOP = 3;
    static constexpr int GAP = 10;

    explicit SpawnProgramEditorBar(std::string name = NAME);
    ~SpawnProgramEditorBar() override;

    void Create() override;
    void OnVisible(bool visible) override;
    void OnNotifyFrom(const xUi::eNotification& notification) override;
    void HandleEvent(const eEvent& event) override;

    xUi::eDDAEditor* MissionTree() const { return m_mission; }
    xUi::eDDAEditor* GlobalTree() const { return m_global; }
    xUi::eDDAEditor* Params() const { return m_params; }

    // Appends the bar's record to the editor's panels (once).
    static void Register();

private:
    xUi::eDDAEditor* AddEditor(const char* group, int y, int height);
    void Attach();
    // The program chosen in the tree, shown in the third editor; nothing for a folder or no choice.
    void ShowSelection(const xUi::eDDAEditor* tree, Game::SpawnProgramCollectionBase* collection);

    xUi::eDDAEditor* m_mission = nullptr;
    xUi::eDDAEditor* m_global = nullptr;
    xUi::eDDAEditor* m_params = nullptr;
    bool m_attached = false;
};

}  // namespace xSceneControl
