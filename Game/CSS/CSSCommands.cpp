/*
 * Carries out the small steps from which cut-scene scripts are put together: curtain, game speed,
 * camera clipping and the finish event. The rewind command only builds a script; its last step
 * comes back here as a separate atom and looks at the manager's state again before it acts. Every
 * handler calls SetErr on its result first and returns 0 on every path, so a bad argument or an
 * absent scene object ends the command without an effect.
 */
#include "Game/CSS/CSSCommands.h"

#include <cmath>

#include "Game/CSS/CSSDataBase.h"
#include "Game/CSS/CSSManager.h"
#include "Game/CSS/CSSScript.h"
#include "Game/CSS/CutSceneInterface.h"
#include "Game/CSS/ScreenFader.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/entity/EntityEvents.h"
#include "engine/net/Multiplayer.h"
#include "engine/render/Camera.h"
#include "engine/script/Arguments.h"
#include "engine/script/Console.h"

namespace xConsole {

namespace {
// The fade commands: the argument is checked first; without a scene there is no curtain.
int Fade(xDda::eValue& result, const xDda::eValue& arg, float alpha, int direction) {
    xScript::SetErr(result);
    float seconds = 0.0f;
    if (!xScript::GetFloatArgument(seconds, arg, "")) return 0;
    if (Game::ScreenFader* fader = Game::ScreenFader::Get()) fader->Start(alpha, seconds, direction);
    return 0;
}
}  // namespace

int eAtom_zqEnumAllCSS::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    if (const Game::CSSDataBase* base = Game::GetCSSDataBase())
        for (const std::string& name : base->Names()) eWriter(MODE_NORMAL) << "css entity {name = " << name << "}" << endl;
    return 0;
}

int eAtom_zqFadeIn::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    // It is the curtain that fades in: alpha 0 with direction +1 ends in a dark screen. zqFadeOut
    // is the mirror, from 1 downwards.
    return Fade(result, args[0], 0.0f, +1);
}

int eAtom_zqFadeOut::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    return Fade(result, args[0], 1.0f, -1);
}

int eAtom_zqRewind::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    const std::string t = Game::CSS::FadeTimeText();
    // The same text sets both the fade and the delay, so the last step waits until the screen is
    // dark. With a text of 2 the script is "{zqFadeIn 2}{delay 2}{zqRewindImpl}".
    Game::CSS::RunScript("{zqFadeIn " + t + "}{delay " + t + "}{zqRewindImpl}");
    return 0;
}

int eAtom_zqRewindImpl::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    const Game::CSSManager* css = Game::GetCutSceneManager();
    // The scene may have ended during the delay. Without this test the skip speed would then be
    // set on the normal game.
    if (!css || css->GetState() != Game::CSSManager::STATE_REWINDING) return 0;
    // The fade out starts at full black and takes 10000000 seconds, about 115 days, so the screen
    // stays black while the scene runs fast. FinishCSS starts a fade of normal length later.
    Game::CSS::RunScript("{zqFadeOut 10000000}{zqSetGameSpeed " + Game::CSS::SpeedFactorText() + "}");
    return 0;
}

int eAtom_zqSetGameSpeed::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    float speed = 0.0f;
    if (!xScript::GetFloatArgument(speed, args[0], "")) return 0;
    // Only a finite speed above 0 is one: NaN and infinities (a mission page, console text) would
    // stop game time. The game's speed is shared state of every peer: a multiplayer game keeps its own.
    if (!std::isfinite(speed) || speed <= 0.0f || Game::Multiplayer::Initialized()) return 0;
    if (Game::CSS::CutSceneInterface* ui = Game::CSS::CutSceneInterface::Find()) ui->SetGameSpeed(speed);
    return 0;
}

int eAtom_zqRestoreGameSpeed::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    // zqSetGameSpeed changes nothing in a multiplayer game, so there is nothing to restore.
    if (Game::Multiplayer::Initialized()) return 0;
    if (Game::CSS::CutSceneInterface* ui = Game::CSS::CutSceneInterface::Find()) ui->RestoreGameSpeed();
    return 0;
}

int eAtom_zqClipCam::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    bool clip = false;
    if (!xScript::GetBoolArgument(clip, args[0], "")) return 0;
    // The argument is read before this line, so a bad one cannot leave updates disabled. Any new
    // return between the two DisableUpdate calls would have to enable them again.
    xRender::cameraPerspective.DisableUpdate(true);
    // The console sets a set-variable from its plain line form only.
    xConsole::ExecString(clip ? "cam_clip 1" : "cam_clip 0");
    xRender::cameraPerspective.DisableUpdate(false);
    return 0;
}

int eAtom_zqSendCSSFinishEvent::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    const Game::CSSManager* css = Game::GetCutSceneManager();
    // The event is sent even without a manager, so its handlers must accept a null entity.
    eEvent(Game::CSSManager::EV_FINISHED, new xEntity::eEntityEventData(css ? css->CutSceneEntity() : nullptr)).Send();
    return 0;
}

}  // namespace xConsole

namespace Game {

namespace {
template <class T>
void RegisterScriptAtom(const char* name) {
    // The lambda captures nothing; T alone fixes the class, and each call hands a new atom to the
    // caller.
    xScript::StaticBase().AtomRegister(name, []() -> xScript::eAtom* { return new T; });
}
}  // namespace

// Several of these names also stand inside script texts, here and in the cut-scene manager.
// Renaming a command means changing those strings as well.
void RegisterCSSCommands() {
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqEnumAllCSS>("zqEnumAllCSS");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqFadeIn>("zqFadeIn");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqFadeOut>("zqFadeOut");
    RegisterScriptAtom<xConsole::eAtom_zqRewind>("zqRewind");
    RegisterScriptAtom<xConsole::eAtom_zqRewindImpl>("zqRewindImpl");
    RegisterScriptAtom<xConsole::eAtom_zqSetGameSpeed>("zqSetGameSpeed");
    RegisterScriptAtom<xConsole::eAtom_zqRestoreGameSpeed>("zqRestoreGameSpeed");
    RegisterScriptAtom<xConsole::eAtom_zqClipCam>("zqClipCam");
    RegisterScriptAtom<xConsole::eAtom_zqSendCSSFinishEvent>("zqSendCSSFinishEvent");
}

}  // namespace Game
