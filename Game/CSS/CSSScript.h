#pragma once
// The cut scenes switch the game around them with console script strings; every such string goes
// through RunScript, so that a test can read the exact strings (SetScriptObserver) while they run.
#include <functional>
#include <string>
#include <string_view>

namespace Game::CSS {

// Runs the text on the console (xConsole::ExecString) after telling the observer.
void RunScript(std::string_view text);
// The observer of every string run (null: none). Answers the previous one.
std::function<void(const std::string&)> SetScriptObserver(std::function<void(const std::string&)> observer);

// The fade time T and the skip speed S as the strings carry them.
std::string FadeTimeText();      // "zqCSSFadeTime" (1.0)
std::string SpeedFactorText();   // "zqEndCSSSpeedFactor" (20.0)
void RegisterCSSTunables();

}  // namespace Game::CSS
