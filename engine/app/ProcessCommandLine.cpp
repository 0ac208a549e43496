/*
 * Keeps one command line text, which each SetCommandLine call replaces whole.
 */
#include "engine/app/ProcessCommandLine.h"

namespace xApp {

namespace {
std::string& Text() {
    static std::string text;
    return text;
}
}  // namespace

void SetCommandLine(std::string text) { Text() = std::move(text); }

void SetCommandLine(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        // Even an empty argument adds two quotes, so text is empty only before the first one. The
        // arguments game, my map and an empty one give: game "my map" "".
        if (!text.empty()) text += ' ';
        if (argument.empty() || argument.find(' ') != std::string::npos)
            text += '"' + argument + '"';
        else
            text += argument;
    }
    Text() = std::move(text);
}

const std::string& GetCommandLineA() { return Text(); }

}  // namespace xApp
