#pragma once
// The names of the actions that the system message box's buttons run: OK, Yes and No. Each show
// of the box replaces all three; a plain message keeps only the OK action, a question the Yes and
// No actions. Null names are empty.
#include <string>

namespace GUI {

struct SystemMessageActions {
    std::string ok;
    std::string yes;
    std::string no;
};

void SetSystemMessageActions(const char* okAction, const char* yesAction, const char* noAction);
const SystemMessageActions& GetSystemMessageActions();
// True while the Yes or the No action is named.
bool IsSystemMessageQuestion();

}  // namespace GUI
