#pragma once
// The payload of event 7100052: a multiplayer failure text for the window that waits for the
// session. A window that shows the text marks it handled. Released unhandled, after delivery, it
// sends evBack with a BackEventData holding the same text: the game steps back and the text
// becomes the application's error report.
#include "Game/Utility/StringEventData.h"

namespace Game {

class DisconnectEventData : public StringEventData {
public:
    DisconnectEventData() = default;
    explicit DisconnectEventData(string text) : StringEventData(std::move(text)) {}
    // Sends the follow-up when unhandled; an exception from its receivers is reported, not thrown.
    ~DisconnectEventData() override;
    DisconnectEventData(const DisconnectEventData&) = delete;
    DisconnectEventData& operator=(const DisconnectEventData&) = delete;

    bool Handled() const { return m_handled; }
    void SetHandled(bool handled = true) { m_handled = handled; }

    const char* ClassName() const override { return "class Game::DisconnectEventData"; }

private:
    bool m_handled = false;
};

}  // namespace Game
