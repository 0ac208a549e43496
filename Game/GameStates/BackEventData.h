#pragma once
// The payload of evBack when the step back has a reason to show. When it is released, after
// evBack has been delivered, a non-empty text is sent on as event 7100042 with a StringEventData
// copy, which the application shows in an error box.
#include "Game/Utility/StringEventData.h"

namespace Game {

class BackEventData : public StringEventData {
public:
    BackEventData() = default;
    explicit BackEventData(string text) : StringEventData(std::move(text)) {}
    // Sends the follow-up; an exception from its receivers is reported, not thrown.
    ~BackEventData() override;
    // Copies would send the follow-up twice.
    BackEventData(const BackEventData&) = delete;
    BackEventData& operator=(const BackEventData&) = delete;

    const char* ClassName() const override { return "class Game::BackEventData"; }
};

}  // namespace Game
