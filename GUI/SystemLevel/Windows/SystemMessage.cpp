#include "GUI/SystemLevel/Windows/SystemMessage.h"

namespace GUI {
namespace {

SystemMessageActions& Actions() {
    static SystemMessageActions actions;
    return actions;
}

std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace

void SetSystemMessageActions(const char* okAction, const char* yesAction, const char* noAction) {
    Actions() = SystemMessageActions{Text(okAction), Text(yesAction), Text(noAction)};
}

const SystemMessageActions& GetSystemMessageActions() { return Actions(); }

bool IsSystemMessageQuestion() { return !Actions().yes.empty() || !Actions().no.empty(); }

}  // namespace GUI
