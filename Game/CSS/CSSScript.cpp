#include "Game/CSS/CSSScript.h"

#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/SetRegistry.h"
#include "engine/core/ToString.h"
#include "engine/script/Console.h"

namespace Game::CSS {

namespace {
std::function<void(const std::string&)>& Observer() {
    static std::function<void(const std::string&)> observer;
    return observer;
}
xSet::eFloat& FadeTime() { return xSet::RegisterFloat("zqCSSFadeTime", 1.0f, "seconds of every cut-scene fade and delay"); }
xSet::eFloat& SpeedFactor() {
    return xSet::RegisterFloat("zqEndCSSSpeedFactor", 20.0f, "game speed while a skipped cut scene plays out");
}
}  // namespace

void RunScript(std::string_view text) {
    if (Observer()) Observer()(std::string(text));
    xConsole::ExecString(text);
}

std::function<void(const std::string&)> SetScriptObserver(std::function<void(const std::string&)> observer) {
    auto previous = std::move(Observer());
    Observer() = std::move(observer);
    return previous;
}

std::string FadeTimeText() { return ToString(FadeTime().Get()); }
std::string SpeedFactorText() { return ToString(SpeedFactor().Get()); }

void RegisterCSSTunables() {
    // A cut scene's delays end in the event mission scripts wait for, and its speed is the game's.
    SimulationTunable(FadeTime());
    SimulationTunable(SpeedFactor());
    LocalTunable(xSet::RegisterBool("zqBlend", false, "unused"));
}

}  // namespace Game::CSS
