#pragma once
// The quest window "quest_editor" of the level editor: the parameters and the five script parts of
// the quest list's current quest (the one the quest page, QuestEditorBar.h, selected), side by
// side. 810 x 600 pixels:
//
//   "Params" 231 x 575 at (5, 20): the quest's data      "Conditions" 554 x 345 at (241, 20):
//                                                           "Launch condition" 544 x 152 at (5, 20)
//                                                           "Victory condition" 267 x 152 at (5, 182)
//                                                           "Defeat condition" 267 x 152 at (277, 182)
//                                                         "Actions" 554 x 215 at (241, 375):
//                                                           "Victory action" 267 x 192 at (5, 10)
//                                                           "Defeat action" 267 x 192 at (277, 10)
//
// Each editor fills its group. The window binds its editors when it is made, shown, told 265 and
// on 13046 and 13062: the part editors to the current quest's parts, or to nothing without a
// quest; the "Params" editor to the quest's data, keeping its binding without a quest.
#include "engine/ui/Box.h"

namespace xUi {
class eDDAEditor;
}

namespace xSceneControl {

class QuestEditor : public xUi::eBox {
public:
    static constexpr const char* NAME = "quest_editor";
    static constexpr int WIDTH = 810;
    static constexpr int HEIGHT = 600;
    static constexpr int NOTIFY_BIND = 265;

    // The dialog class record "quest_editor"; its factory makes one new window.
    static xUi::eDialogInfo& Info();
    const xUi::eDialogInfo& IR_Info() const { return Info(); }
    const std::string& IR_Name() const { return Info().Key(); }

    QuestEditor() : eBox(NAME) {}
    ~QuestEditor() override;

    void Create() override;
    void OnVisible(bool visible) override;
    void OnNotify(int code) override;
    void HandleEvent(const eEvent& event) override;

    xUi::eDDAEditor* ParamsEditor() const { return m_params; }
    xUi::eDDAEditor* LaunchConditionEditor() const { return m_launchCondition; }
    xUi::eDDAEditor* DefeatConditionEditor() const { return m_defeatCondition; }
    xUi::eDDAEditor* VictoryConditionEditor() const { return m_victoryCondition; }
    xUi::eDDAEditor* VictoryReactionEditor() const { return m_victoryReaction; }
    xUi::eDDAEditor* DefeatReactionEditor() const { return m_defeatReaction; }

private:
    void Bind();

    xUi::eDDAEditor* m_params = nullptr;
    xUi::eDDAEditor* m_launchCondition = nullptr;
    xUi::eDDAEditor* m_defeatCondition = nullptr;
    xUi::eDDAEditor* m_victoryCondition = nullptr;
    xUi::eDDAEditor* m_victoryReaction = nullptr;
    xUi::eDDAEditor* m_defeatReaction = nullptr;
};

// The console command "zqQuestEditor" (shows or hides the quest window; refused in a multiplayer
// game) and the mission panel's quest page record {"mission_editor", "quests_editor",
// "mission_editor/quests_editor", order 8.0}. The dialog record itself is registered with the
// mission-script registrations (Game::TriggerSystem::RegisterNeighbourComponents).
void RegisterQuestEditor();

}  // namespace xSceneControl
