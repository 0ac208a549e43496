#pragma once
// An event payload holding one text (the error report 7100042, the multiplayer failure text).
#include "engine/core/EventData.h"
#include "engine/core/String.h"

namespace Game {

class StringEventData : public eEventData {
public:
    StringEventData() = default;
    explicit StringEventData(string text) : m_text(std::move(text)) {}

    const string& Text() const { return m_text; }
    void SetText(string text) { m_text = std::move(text); }

    const char* ClassName() const override { return "class Game::StringEventData"; }

private:
    string m_text;
};

}  // namespace Game
