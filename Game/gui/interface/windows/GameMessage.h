#pragma once
// One message for the player as the game message queue keeps it until it is shown. A message
// with at least one button action is shown in the box "GAME_MSG"; one without any is an advisor
// message, shown in the main game window's advisor panel. Title and text are plain text or
// localization keys ("#..."); action names are names of registered interface actions.
#include <string>

namespace Game::Ui {

// What a message shows beside its text.
struct MessageImage {
    enum Kind : int { PICTURE = 0, VIDEO = 1 };
    std::string name;
    int kind = PICTURE;
};

struct GameMessage {
    std::string okAction;
    std::string yesAction;
    std::string noAction;
    std::string title;
    std::string text;
    MessageImage image;
    int id = 0;

    bool IsAdvisor() const { return okAction.empty() && yesAction.empty() && noAction.empty(); }
};

}  // namespace Game::Ui
