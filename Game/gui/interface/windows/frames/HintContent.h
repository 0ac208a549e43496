#pragma once
// The text of one hint of the hint panel: five texts (which may hold the interface's tagged-text
// markup and "#" localization keys) and two lists of (image key, value text) pairs. It is empty
// when all five texts and both lists are.
#include <string>
#include <utility>
#include <vector>

namespace Game::Ui {

struct HintContent {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    HintContent() {
        defence.reserve(3);
        defenceEx.reserve(3);
    }

    bool Empty() const {
        return name.empty() && hotkey.empty() && about.empty() && extra.empty() && state.empty() && defence.empty() && defenceEx.empty();
    }
    void Clear() {
        name.clear();
        hotkey.clear();
        about.clear();
        extra.clear();
        state.clear();
        defence.clear();
        defenceEx.clear();
    }

    std::string name;
    std::string hotkey;
    std::string about;
    std::string extra;
    std::string state;
    Pairs defence;
    Pairs defenceEx;
};

}  // namespace Game::Ui
