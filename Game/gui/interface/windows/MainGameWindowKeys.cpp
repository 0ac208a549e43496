// The main game window's input handler and its shortcuts (see MainGameWindow::ProcessInput).
#include "Game/gui/interface/windows/MainGameWindowKeys.h"

#include "GUI/StdControls/Counter.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/Sewers.h"
#include "Game/Death/GraveManager.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/SaveLoad/SaveEntryPoints.h"
#include "Game/gui/GameGUIFrame.h"
#include "Game/gui/dynamic/ControlGroup.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "Game/gui/interface/windows/ZQMessageBox.h"
#include "Game/gui/interface/windows/frames/GameSpeedSwitcher.h"
#include "Game/gui/interface/windows/frames/GraveyardPanel.h"
#include "Game/gui/interface/windows/frames/IngameChatPanel.h"
#include "Game/gui/interface/windows/frames/LordsSelectionPanel.h"
#include "Game/gui/interface/windows/multiplayer/WaitingPlayersWindow.h"
#include "Game/gui/interface/windows/GameWindowActions.h"
#include "engine/net/Multiplayer.h"

namespace Game::Ui {

namespace GameKeys {
// Turns keyboard input into the main window's commands. ProcessInput hands mouse presses to the
// active controls, then lets the editor, the base window, the waiting window, the chat and the
// message queue have their say before ProcessShortcuts tries the shortcuts in order. A result of 2
// means the event is used up and ends the search, while 0 leaves it free. The hot keys share one
// Keys set that GetKeys makes on first use and that must live on between events.
GUI::InputEvent Released(uint32_t code, uint32_t modifiers) {
    return GUI::InputEvent{code, GUI::InputEvent::RELEASE, modifiers, 0, 0, GUI::InputEvent::KEYBOARD};
}
}  // namespace GameKeys

namespace {

using namespace GameKeys;

// The flags are left at 0, unlike in Released: this names the key itself, not one stage of
// pressing it.
GUI::HotKey KeyOf(uint32_t code, uint32_t modifiers = 0) {
    return GUI::HotKey(GUI::InputEvent{code, 0, modifiers, 0, 0, GUI::InputEvent::KEYBOARD});
}

// The key released with exactly these modifiers (the window's repeat mark aside).
bool IsReleased(const GUI::InputEvent& event, uint32_t code, uint32_t modifiers = 0) {
    // The modifiers must agree both ways, so F5 released without Control does not save, and F
    // released with Control held does not select the castle.
    return GUI::HotKey(Released(code, modifiers)).MatchesWithModifiers(event);
}

bool IsMouseButton(const GUI::InputEvent& event) {
    const uint32_t button = event.code & GUI::InputEvent::BUTTON_MASK;
    return button == GUI::InputEvent::LEFT_BUTTON || button == GUI::InputEvent::RIGHT_BUTTON || button == GUI::InputEvent::MIDDLE_BUTTON;
}

Kingdom* KeysKingdom() {
    const PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentKingdom() : nullptr;
}

// Whether the entity's nationality has a fatherland and it is the kingdom.
bool OfKingdom(const xEntity::eEntity* entity, const Kingdom& kingdom) {
    const EntityNationality* nationality = EntityNationality::Find(entity);
    // The fatherland is read only after HasFatherland has confirmed there is one.
    return nationality && nationality->HasFatherland() && nationality->GetFatherland() == kingdom.GetDescriptor();
}

bool StepGameSpeed(BasicWindow& window, bool up) {
    GUI::BaseComponent* root = window.IsValid() ? window.GetRootComponent() : nullptr;
    // The counter is found by name under the window's root. If the window, the child or its type
    // is not as expected, the result is false and the key goes on to the later shortcuts.
    auto* counter = dynamic_cast<GUI::Counter*>(root ? root->FindChild(GameSpeedSwitcher::kCounterName, true) : nullptr);
    if (!counter) return false;
    if (up)
        counter->Increment();
    else
        counter->Decrement();
    return true;
}

}  // namespace

MainGameWindow::Keys::Keys(MainGameWindow* window)
    : ingameMenu(KeyOf(KEY_ESCAPE), window, "but_ingamemenu"),
      pause(KeyOf(KEY_SPACE), window, "BUT_pause_big"),
      heroInfo(KeyOf(KEY_I), window, "BUT_hero_info"),
      questLog(KeyOf(KEY_J), window, "but_qlog"),
      flags{ButtonHotKey(KeyOf(KEY_1), window, "but_create_flag"), ButtonHotKey(KeyOf(KEY_2), window, "but_create_flag_protect"),
            ButtonHotKey(KeyOf(KEY_3), window, "but_create_flag_explore"), ButtonHotKey(KeyOf(KEY_4), window, "but_create_flag_fear")},
      leftAlt(KeyOf(KEY_LALT, GUI::InputEvent::ALT)),
      rightAlt(KeyOf(KEY_RALT, GUI::InputEvent::ALT)) {
    // The array position fixes which control a key works: position 9 holds code 68 and stands for
    // control 10.
    for (size_t i = 0; i < menu.size(); ++i) menu[i] = KeyOf(MENU_KEYS[i]);
}

MainGameWindow::Keys& MainGameWindow::GetKeys() {
    if (!m_keys) m_keys = std::make_unique<Keys>(this);
    return *m_keys;
}

int MainGameWindow::ProcessInput(const GUI::InputEvent& event) {
    if (IsMouseButton(event) && (event.flags & GUI::InputEvent::PRESS)) {
        m_controls.HandleInputAll(static_cast<int>(event.code), event.x, event.y);
        // The result is 0 although the controls have seen the press, so the click is not used up.
        // Mouse releases skip this branch and go to the base window.
        return 0;
    }
    if (guiMainPage::IsEditorShown()) return 2;
    // The base window comes before all shortcuts; what it uses up never reaches them.
    if (BasicWindow::OnInput(event) == 2) return 2;
    if (!event.IsKey()) return 0;
    Keys& keys = GetKeys();
    const bool busy = StdMessagesQueue::Instance().IsBusy();
    if (m_waitingWindow->IsShown()) {
        // While players are awaited only the ingame menu key works, and not even that while a
        // message is up. The other keys are swallowed by the 2 below.
        if (!busy) keys.ingameMenu.Process(event);
        return 2;
    }
    // With the chat shown, Escape closes it instead of opening the ingame menu, and Space does not
    // pause. Other keys still go on to the shortcuts.
    if (m_chatPanel->GetMode() != IngameChatPanel::Hidden) {
        if (IsReleased(event, KEY_ESCAPE)) {
            m_chatPanel->Hide();
            return 2;
        }
    } else if (busy) {
        // These three keys answer the message on screen, so neither Escape nor Space reaches the
        // menu or pause buttons meanwhile.
        if (IsReleased(event, KEY_ESCAPE) || IsReleased(event, KEY_RETURN) || IsReleased(event, KEY_SPACE)) {
            ZQMessageBox::CloseCurrent();
            return 2;
        }
    } else {
        if (keys.ingameMenu.Process(event) == 2) return 2;
        if (keys.pause.Process(event) == 2) return 2;
    }
    return ProcessShortcuts(event);
}

int MainGameWindow::ProcessShortcuts(const GUI::InputEvent& event) {
    Keys& keys = GetKeys();
    const bool single = !Multiplayer::Initialized();
    if (keys.heroInfo.Process(event) == 2) return 2;
    // The key is used up only if the graveyard was opened or closed; otherwise the search goes on.
    // The lords and speed keys below follow the same pattern.
    if (IsReleased(event, KEY_G) && OpenGraveyardFromKey()) return 2;
    // Summoning lords changes the world on this peer alone: single play only.
    if (single && IsReleased(event, KEY_L) && OpenLordsSelectionFromKey()) return 2;
    if (IsReleased(event, KEY_NUMPADADD) && StepGameSpeed(*this, true)) return 2;
    if (IsReleased(event, KEY_NUMPADSUB) && StepGameSpeed(*this, false)) return 2;
    if (IsReleased(event, KEY_F)) {
        SelectMyCastle();
        // The camera goes to whatever SelectMyCastle left selected; B below selects without moving
        // the camera.
        FocusCameraOnEntity(m_selection.GetEntity(), true);
        return 2;
    }
    if (IsReleased(event, KEY_B)) {
        SelectMyCastle();
        return 2;
    }
    if (keys.questLog.Process(event) == 2) return 2;
    for (ButtonHotKey& flag : keys.flags)
        if (flag.Process(event) == 2) return 2;
    for (const auto& [code, amount] : {std::pair<uint32_t, int>{KEY_E, 100}, std::pair<uint32_t, int>{KEY_Q, 500}}) {
        if (!IsReleased(event, code)) continue;
        const Kingdom* kingdom = KeysKingdom();
        // The kingdom must own the full step. With 300 money, E raises the reward by 100, while Q,
        // which needs 500, does nothing and is not used up.
        if (kingdom && kingdom->Get(TreasureKeeper::MONEY) >= static_cast<float>(amount) && IncreaseFlagReward(amount)) return 2;
    }
    // A save or a load of one peer would part it from the others: single play only.
    if (single && IsReleased(event, KEY_F5, GUI::InputEvent::CONTROL)) {
        SaveLoad::QuickSave();
        return 2;
    }
    if (single && IsReleased(event, KEY_F9, GUI::InputEvent::CONTROL)) {
        SaveLoad::LoadLastSaveOfCurrentKind();
        return 2;
    }
    // There is no return here, so the release is still offered to the checks below.
    if (IsReleased(event, KEY_END)) ToggleInterfaceDrawing();
    for (size_t i = 0; i < keys.menu.size(); ++i) {
        GUI::HotKey& key = keys.menu[i];
        if (!key.Matches(event)) continue;
        // Leaves the loop, not the method: with any other relation the menu key does nothing, and
        // the later shortcuts still get their turn.
        if (m_selection.GetRelation() != 3) break;
        const GUI::Dynamic::ControlGroup* group = GUI::Dynamic::ControlGroupManager::Instance().FirstActiveGroup();
        // Controls are numbered from 1, hence the added one. With no active group there is no
        // control, and the hot key is processed with null.
        GUI::BaseComponent* control = group ? group->GetItemControl(static_cast<int>(i) + 1) : nullptr;
        if (key.Process(control ? control->AsVisual() : nullptr, event) == 2) return 2;
        break;
    }
    if (IsReleased(event, KEY_T)) {
        m_chatPanel->ToggleInput();
        return 2;
    }
    if (keys.leftAlt.Process(event) == 2 || keys.rightAlt.Process(event) == 2) return 2;
    // The flag is withdrawn, but the key is not reported as used up, since the method ends with 0.
    if (IsReleased(event, KEY_DELETE) && m_selection.GetKind() == EntitySelect::KIND_FLAG) DeleteSelectedFlag();
    return 0;
}

bool MainGameWindow::OpenGraveyardFromKey() {
    // The same key closes an open panel, and this comes before the checks for dead units, so
    // closing works even when none are left.
    if (m_graveyardPanel->IsOpen()) {
        m_graveyardPanel->CloseAndForget();
        return true;
    }
    const Kingdom* kingdom = KeysKingdom();
    const GraveManager* graves = GraveManager::Get();
    // With no dead of its own kingdom there is nothing to show, and false leaves the key free.
    if (!kingdom || !graves || graves->GetDeadCount(kingdom->GetDescriptor()) == 0) return false;
    for (xEntity::eEntity* building : Sewers::GetAll()) {
        if (!building || !OfKingdom(building, *kingdom)) continue;
        m_graveyardPanel->Open(building);
        // Open gives no answer of its own here, so the panel is asked whether it did open; if not,
        // the kingdom's next sewer is tried.
        if (m_graveyardPanel->IsOpen()) return true;
    }
    return false;
}

bool MainGameWindow::OpenLordsSelectionFromKey() {
    // A second press closes the panel without looking for a building.
    if (m_lordsPanel->IsOpen()) {
        m_lordsPanel->Close();
        return true;
    }
    const Kingdom* kingdom = KeysKingdom();
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!kingdom || !observer) return false;
    for (xEntity::eEntity* building : observer->GetBuildings()) {
        if (!building || !OfKingdom(building, *kingdom) || !EntityClasses::IsHallLords(building)) continue;
        // A hall that cannot summon now is passed over, so the first one of the kingdom that can
        // is opened. If none can, the key is left unused.
        if (!m_lordsPanel->CanSummon(building, false)) continue;
        m_lordsPanel->Open(building);
        return true;
    }
    return false;
}

}  // namespace Game::Ui
