// The session room's actions (MultiplayerFractionWindow.h), registered in this order:
// FractionItemClickAction, TogglePlayerTypeAction, KickPlayer, StartMultiplayerGameAction,
// OnStartMultiplayerGameAction, ReadyMultiplayerGameAction, CancelMultiplayerGameAction.
#include <string>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerFractionWindow.h"
#include "StdLibrary/Std/Assert.h"
#include "engine/core/ConsoleWriter.h"

namespace Game::Ui {

namespace {

// The digit that ends the name of the template instance holding the component (or of the
// component itself), when that name is the prefix and one digit; else 0, asserted.
int NumberOfTemplate(GUI::BaseComponent* sender, const std::string& prefix) {
    // Checked again after the assertion, so a null sender gives 0 where the assertion does not
    // stop the program.
    Assert(sender);
    if (!sender) return 0;
    GUI::BaseComponent* instance = sender->GetTemplateInstanceRoot();
    const std::string name = (instance ? instance : sender)->GetName();
    // With the prefix "TMP_FRACTION_PLACE", "TMP_FRACTION_PLACE3" gives 3 and
    // "TMP_FRACTION_PLACE12" gives 0, being one character too long. A final digit 0 also gives 0,
    // which callers read as "no slot".
    const bool named = name.size() == prefix.size() + 1 && name.compare(0, prefix.size(), prefix) == 0 && name.back() >= '0' &&
                       name.back() <= '9';
    AssertEx(named, name);
    return named ? name.back() - '0' : 0;
}

// Turns a plain function into an action: the function is a template argument, so each handler
// makes its own class without storing a pointer. The functions below share this signature even
// where they ignore an argument.
template <void (*CALL)(MultiplayerFractionWindow&, GUI::BaseComponent*)>
class RoomAction : public GUI::Action {
public:
    explicit RoomAction(const char* name) : Action(true) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent* component, const GUI::InputEvent*) override {
        // The room is fetched when the action runs, so registering the actions does not create the
        // window. The third component is the one handed on as the sender, from whose template the
        // handlers read a number.
        CALL(MultiplayerFractionWindow::Instance(), component);
    }
};

// Slots count from 1, so 0 can mean that the name did not fit and the click is dropped.
void ClickKingdom(MultiplayerFractionWindow& room, GUI::BaseComponent* sender) {
    if (const int slot = NumberOfTemplate(sender, "TMP_FRACTION_PLACE")) room.SelectKingdom(slot);
}

// Kept from the layouts that name it: it finds the player of the slot and changes nothing.
void TogglePlayerType(MultiplayerFractionWindow& room, GUI::BaseComponent* sender) {
    if (!sender) return;
    GUI::BaseComponent* instance = sender->GetTemplateInstanceRoot();
    if (!instance) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "can not find parent template for GUI component: \"" << sender->GetName() << "\""
                                                << xConsole::endl;
        return;
    }
    const std::string& name = instance->GetName();
    // Digit character to number: a name ending in "4" gives 4. An empty name gives 0, the value
    // SlotOf answers for a client without a kingdom.
    const int slot = name.empty() ? 0 : name.back() - '0';
    for (const auto& client : Game::Multiplayer::GetSessionClients())
        if (room.SlotOf(client.id) == slot) return;
}

// The number is the row's place on screen, not a client id; KickRow turns it into the client
// listed at that place.
void Kick(MultiplayerFractionWindow& room, GUI::BaseComponent* sender) {
    if (const int row = NumberOfTemplate(sender, "TMP_LIST_FRACTION")) room.KickRow(row);
}

void StartGame(MultiplayerFractionWindow& room, GUI::BaseComponent*) { room.Start(); }
// Ready is static, so the room passed in is not used.
void ReadyToStart(MultiplayerFractionWindow&, GUI::BaseComponent*) { MultiplayerFractionWindow::Ready(); }
void Cancel(MultiplayerFractionWindow& room, GUI::BaseComponent*) { room.Leave(); }

}  // namespace

// The names are the link to the rest of the interface: BindActions attaches
// "FractionItemClickAction" and "KickPlayer" to controls by name, and Start hands
// "OnStartMultiplayerGameAction" to its message box. Renaming one here means renaming it there.
void MultiplayerFractionWindow::RegisterActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new RoomAction<ClickKingdom>("FractionItemClickAction"));
    actions.RegisterAction(new RoomAction<TogglePlayerType>("TogglePlayerTypeAction"));
    actions.RegisterAction(new RoomAction<Kick>("KickPlayer"));
    actions.RegisterAction(new RoomAction<StartGame>("StartMultiplayerGameAction"));
    // Leads straight to Ready and not back to Start, which would find the same missing players and
    // ask again. The joiner's ready action on the next line ends in the same call.
    actions.RegisterAction(new RoomAction<ReadyToStart>("OnStartMultiplayerGameAction"));
    actions.RegisterAction(new RoomAction<ReadyToStart>("ReadyMultiplayerGameAction"));
    actions.RegisterAction(new RoomAction<Cancel>("CancelMultiplayerGameAction"));
}

}  // namespace Game::Ui
