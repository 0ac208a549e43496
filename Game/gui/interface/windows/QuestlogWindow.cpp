/*
 * Shows the player's quests in two lists, main and other, with the details of one chosen quest
 * beside them. FillQuestLists collects the quests, sorts and filters them, and stores each quest's
 * name in its row's tag. Selecting a row sends that tag to ShowQuest, which looks the quest up
 * again, so no quest pointer is kept between the two steps. The hide check boxes change the
 * window's two filter flags and refill the lists. Refresh clears the details before filling.
 */
#include "Game/gui/interface/windows/QuestlogWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "GUI/StdControls/Button.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/QuestManagement/Quests.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/ControlHelpers.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/MenuKeys.h"
#include "engine/core/Debug.h"

namespace Game::Ui {

namespace {

constexpr const char* kQuestLogSource = "gui/interface/windows/questLogWindow";

// What a quest state looks like. Colour and icon are set on the controls as they stand, while
// textKey is localized first.
struct QuestStatusLook {
    const char* colour;
    const char* icon;
    const char* textKey;
};

// By the quest's state: active, complete, failed.
constexpr QuestStatusLook kQuestStatusLooks[] = {
    {"GUI_QUEST_STATUS_ACTIVE", "ICON_QUEST_STATUS_ACTIVE", "#uiQuestStatusActive"},
    {"GUI_QUEST_STATUS_COMPLETE", "ICON_QUEST_STATUS_COMPLETE", "#uiQuestStatusComplete"},
    {"GUI_QUEST_STATUS_FAILED", "ICON_QUEST_STATUS_FAILED", "#uiQuestStatusFailed"},
};

// A state outside the three shows as active rather than reading past the table.
const QuestStatusLook& LookOf(const SC_Quest& quest) {
    const int state = quest.State();
    return kQuestStatusLooks[state >= 0 && state <= 2 ? state : 0];
}

std::string LocalizedQuestText(const std::string& key) {
    std::string text;
    Localize(key, text);
    return text;
}

// Covers a tag without text as well as one whose text is an empty string. On a quest it means no
// particular kingdom; for the player it stops the lists from being filled.
bool IsBlank(const eTag& tag) { return tag.empty() || *tag.c_str() == '\0'; }

// Active first, newest launch first among them; then failed before complete; else list order.
bool ComesBefore(const SC_Quest* a, const SC_Quest* b) {
    // For example, active quests launched at 20 and 50, a complete one and a failed one come out
    // as 50, 20, failed, complete.
    const bool aActive = a->State() == SC_Quest::QS_ACTIVE, bActive = b->State() == SC_Quest::QS_ACTIVE;
    if (aActive != bActive) return aActive;
    // Strictly greater, because a sort comparison must be false both ways for equal elements;
    // equal launch times then keep their list order.
    if (aActive) return a->LaunchTime() > b->LaunchTime();
    return a->State() == SC_Quest::QS_DEFEAT && b->State() == SC_Quest::QS_VICTORY;
}

// Decides whether a quest gets a row. The two flags affect only finished quests, so an active one
// that passes the earlier tests is listed whatever the filters say.
bool IsListed(SC_Quest& quest, const eTag& playerKingdom, bool showCompleted, bool showFailed) {
    if (!quest.Launched() || quest.TurnedOff()) return false;
    const eTag kingdom = quest.GetKingdom().GetName();
    // A quest without a kingdom is listed for every player, one with a kingdom only for its own.
    if (!IsBlank(kingdom) && kingdom != playerKingdom) return false;
    if (quest.State() == SC_Quest::QS_VICTORY && !showCompleted) return false;
    if (quest.State() == SC_Quest::QS_DEFEAT && !showFailed) return false;
    return true;
}

// The integral part in decimal, for any finite count a mission gives.
std::string WholeNumberText(float count) {
    // The largest finite float has 39 digits, so 64 characters leave room for a sign and the
    // terminator.
    char text[64];
    // The format alone would round 2.7 to 3; truncating first gives 2.
    std::snprintf(text, sizeof text, "%.0f", std::trunc(count));
    return text;
}

// Gives the window only if it exists already, so each action tests for null and otherwise does
// nothing.
QuestlogWindow* QuestLog() { return QuestlogWindow::Existing(); }

class QuestlogOpenAction : public GUI::Action {
public:
    QuestlogOpenAction() : Action(true) { m_name = "QuestlogOpenAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        if (QuestlogWindow* window = QuestLog()) window->Open(2, 0);
    }
};

// The tag of the clicked row is the quest name that FillQuestLists stored there.
class QuestSelectAction : public GUI::Action {
public:
    QuestSelectAction() : Action(true) { m_name = "QuestSelectAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) override {
        if (QuestlogWindow* window = QuestLog(); window && component) window->ShowQuest(GetTagProperty(*component));
    }
};

// The filter is the check box's state: checked hides.
template <void (QuestlogWindow::*SET)(bool)>
class HideQuestsAction : public GUI::Action {
public:
    explicit HideQuestsAction(const char* name) : Action(true) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) override {
        QuestlogWindow* window = QuestLog();
        // Any component other than a button has no checked state to read, so the action leaves the
        // filter alone.
        const auto* box = dynamic_cast<const GUI::Button*>(component);
        if (!window || !box) return;
        (window->*SET)(!box->IsChecked());
        // The setter's flag takes effect when the lists are built, hence the refill right after
        // it.
        window->FillQuestLists();
    }
};

}  // namespace

// Return, Escape and J all work the same close button, so closing by key takes the same way as
// closing by mouse.
QuestlogWindow::QuestlogWindow()
    : BaseWindow(kWindowName),
      GamePauser(kWindowName),
      m_enterKey(GUI::HotKey(MenuKeys::Key(MenuKeys::KEY_RETURN)), this, "but_close"),
      m_escapeKey(GUI::HotKey(MenuKeys::Key(MenuKeys::KEY_ESCAPE)), this, "but_close"),
      m_jKey(GUI::HotKey(MenuKeys::Key(KEY_J)), this, "but_close") {}

// Clears the details because FillQuestLists deselects every row, and text of an earlier quest
// would then belong to no selected row.
void QuestlogWindow::Refresh() {
    {
        GUI::AutoChangeProperty details(this);
        for (const char* name : {"quest_name", "quest_status_text", "quest_status_color", "quest_counter_icon",
                                 "quest_counter_remain", "quest_counter_hint", "quest_text", "quest_counter_text"})
            details.Set(name, "");
        details.SetBool("quest_counter_visible", true);
    }
    FillQuestLists();
}

// Writes both lists in one pass over the sorted quests. It can be called again at any time the
// filters change, as it takes everything anew from Quests and the current flags.
void QuestlogWindow::FillQuestLists() {
    const ControlsListWrap mainList = GetList(*this, kMainList, true);
    const ControlsListWrap otherList = GetList(*this, kOtherList, true);
    const eTag playerKingdom = GetCurrentPlayerKingdom().GetName();
    // Without a kingdom for the player the quests cannot be matched, so the function leaves before
    // any row is written.
    if (IsBlank(playerKingdom)) return;
    mainList.DisableSelection();
    otherList.DisableSelection();

    // Null entries are dropped here, since ComesBefore and the loop below dereference every
    // pointer.
    std::vector<SC_Quest*> quests;
    if (Quests* all = Quests::Get())
        for (int i = 0; i < all->Count(); ++i)
            if (SC_Quest* quest = all->Quest(i)) quests.push_back(quest);
    // ComesBefore ranks some quests as equal, such as two failed ones; the stable sort keeps those
    // in the order Quests gives them.
    std::stable_sort(quests.begin(), quests.end(), ComesBefore);

    // Each list numbers its own rows. Quests in the order main, other, main fill main rows 0 and 1
    // and other row 0, and the counters end as the list sizes 2 and 1.
    int mainRows = 0, otherRows = 0;
    for (SC_Quest* quest : quests) {
        if (!IsListed(*quest, playerKingdom, m_showCompleted, m_showFailed)) continue;
        const bool isMain = quest->Data().QuestType() == QT_MAIN;
        const QuestStatusLook& look = LookOf(*quest);
        GUI::AutoChangeProperty row(isMain ? mainList : otherList, isMain ? mainRows++ : otherRows++);
        // The tag takes the quest's internal name, not the localized one, because ShowQuest
        // searches by it. The counter fields are blanked; counters appear only in the details.
        row.SetString("hint", LocalizedQuestText(look.textKey))
            .SetString("quest_name", LocalizedQuestText(quest->Data().NameKey()))
            .Set("tag", quest->Name().c_str())
            .Set("quest_name_color", look.colour)
            .Set("quest_status_bg_color", "")
            .Set("quest_status_icon", look.icon)
            .SetBool("panel_counter_visible", false)
            .Set("counter_icon", "")
            .Set("counter_remain", "");
    }
    // Both lists are finished even when they got no rows, so a count of 0 is set too and entries
    // from a longer earlier fill do not remain.
    for (const auto& [list, rows] : {std::pair{&mainList, mainRows}, std::pair{&otherList, otherRows}}) {
        list->SetItemsCount(rows);
        list->SortItems(true);
        list->EnableSelection();
        list->DeselectAllItems(false);
    }
}

// Keeps the result between 0 and a positive target. With a target of 10, a value of 3 gives 7, a
// value of 12 gives 0, and a value of -2 would give 12 but is held at 10.
float QuestlogWindow::RemainingCount(float target, float value) {
    const float remaining = target - value;
    if (remaining <= 0.0f) return 0.0f;
    return remaining >= target ? target : remaining;
}

// Finds the first quest with that name, marks its list as the one holding the selection and fills
// the details. An unknown name only logs a warning and leaves the shown details as they are.
void QuestlogWindow::ShowQuest(const std::string& name) {
    Quests* all = Quests::Get();
    SC_Quest* quest = nullptr;
    if (all)
        for (int i = 0; i < all->Count() && !quest; ++i)
            if (SC_Quest* candidate = all->Quest(i); candidate && !candidate->Name().empty() && name == candidate->Name().c_str())
                quest = candidate;
    if (!quest) {
        xDebug::Warning(0, kQuestLogSource, 72, "quest \"" + name + "\" was not found!");
        return;
    }
    const bool isMain = quest->Data().QuestType() == QT_MAIN;
    const ControlsListWrap holder = GetList(*this, isMain ? kMainList : kOtherList, false);
    const ControlsListWrap other = GetList(*this, isMain ? kOtherList : kMainList, false);
    // The two lists behave like one group of radio buttons: the list holding the quest allows a
    // single selection, and the other is cleared so that two rows are never marked together.
    holder.SetSelectionStrategyRadiogroup();
    other.SetSelectionStrategyRadioOff();
    other.DeselectAllItems(false);

    const QuestStatusLook& look = LookOf(*quest);
    const ScriptCounter* counter = quest->Data().Counter();
    // The -1 stands for a quest without a counter, as a finished count is a real 0. A target of 5
    // with a value of 5 shows "0", while no counter shows no number.
    const float remaining = counter ? RemainingCount(counter->TargetCount(), counter->GetValue()) : -1.0f;
    GUI::AutoChangeProperty details(this);
    details.SetString("quest_name", LocalizedQuestText(quest->Data().NameKey()))
        .SetString("quest_status_text", LocalizedQuestText(look.textKey))
        .Set("quest_status_color", look.colour)
        .SetBool("quest_counter_visible", counter != nullptr)
        .Set("quest_counter_icon", "")
        .SetString("quest_counter_remain", remaining >= 0.0f ? WholeNumberText(remaining) : "")
        .Set("quest_counter_hint", "")
        .SetString("quest_text", LocalizedQuestText(quest->Data().DescriptionKey()))
        .SetString("quest_counter_text", counter ? LocalizedQuestText(quest->Data().CounterTextKey()) : "");
}

// While the game view is shown the event is answered with 2 and goes no further. Otherwise the
// base window comes first, and any key it leaves over also ends in 2, matched or not.
int QuestlogWindow::OnInput(const GUI::InputEvent& event) {
    if (guiMainPage::IsGameViewShown() || BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    // The shortcuts are tried in turn and the first that accepts the key stops the chain, so one
    // key works the button once at most.
    if (!m_enterKey.Process(event) && !m_escapeKey.Process(event)) m_jKey.Process(event);
    return 2;
}

// The action names say hide while the bound setters say show; HideQuestsAction does the inversion,
// so a setter must be passed here as it is.
void RegisterQuestlogActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new QuestlogOpenAction);
    actions.RegisterAction(new QuestSelectAction);
    actions.RegisterAction(new HideQuestsAction<&QuestlogWindow::SetShowCompleted>("HideCompleteQuestsAction"));
    actions.RegisterAction(new HideQuestsAction<&QuestlogWindow::SetShowFailed>("HideFailedQuestsAction"));
}

}  // namespace Game::Ui
