#pragma once
// An event payload holding two texts (the console's load-level request: folder and level).
#include "engine/core/EventData.h"
#include "engine/core/String.h"

namespace Game {

class StringPairEventData : public eEventData {
public:
    StringPairEventData() = default;
    StringPairEventData(string first, string second) : m_first(std::move(first)), m_second(std::move(second)) {}

    const string& First() const { return m_first; }
    const string& Second() const { return m_second; }

    const char* ClassName() const override { return "class Game::StringPairEventData"; }

private:
    string m_first;
    string m_second;
};

}  // namespace Game
