#pragma once
// The window "QUEST_LOG": the mission's quests of the current player's kingdom (and those of no
// kingdom) in two lists, main quests in "LIST_mainquest" and the others in "LIST_quest": active
// ones newest launch first, then failed, then complete ones; quests not launched or turned off
// are not listed. Two check boxes hide complete and failed quests. Selecting a row shows the
// quest's name, status, description and what its counter still lacks.
//
// While it is the top window the game is paused (single play only, through GamePauser). Enter,
// Escape and J press "but_close"; no key reaches the windows below. The lists are made when the
// window is shown and when a filter changes, not while quests change under an open window.
#include <string>

#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/GamePauser.h"

namespace Game {
class SC_Quest;
}

namespace Game::Ui {

class QuestlogWindow : public BaseWindow<QuestlogWindow>, public GamePauser {
public:
    static constexpr const char* kWindowName = "QUEST_LOG";
    static constexpr const char* kClassName = "Game::Ui::QuestlogWindow";
    static constexpr const char* kMainList = "LIST_mainquest";
    static constexpr const char* kOtherList = "LIST_quest";
    static constexpr uint32_t KEY_J = 36;

    QuestlogWindow();

    // Empties the details and fills the lists.
    void Refresh() override;
    void FillQuestLists();
    // The details of the quest of that name; a warning and nothing else when there is none.
    void ShowQuest(const std::string& name);

    void SetShowCompleted(bool show) { m_showCompleted = show; }
    void SetShowFailed(bool show) { m_showFailed = show; }
    bool ShowsCompleted() const { return m_showCompleted; }
    bool ShowsFailed() const { return m_showFailed; }

    void OnBecomeTop() override { Pause(); }
    void OnLoseTop() override { Resume(); }
    int OnInput(const GUI::InputEvent& event) override;

    // What a counter of that target still lacks at that value, between 0 and the target.
    static float RemainingCount(float target, float value);

private:
    bool m_showCompleted = true;
    bool m_showFailed = true;
    ButtonHotKey m_enterKey;
    ButtonHotKey m_escapeKey;
    ButtonHotKey m_jKey;
};

// "QuestlogOpenAction", "QuestSelectAction", "HideCompleteQuestsAction", "HideFailedQuestsAction",
// in this order.
void RegisterQuestlogActions();

}  // namespace Game::Ui
