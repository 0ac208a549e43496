/*
 * Lets four sound settings be changed from the console while the game runs. Each command reads its
 * arguments into locals first and passes them on only when all were read, so a bad argument leaves
 * the old setting in place. Execute returns 0 on both paths. The console knows the commands only
 * after RegisterSoundConsoleCommands has run.
 */
#include "Game/Sound/SoundConsoleCommands.h"

#include "Game/Sound/DuckingMixer.h"
#include "Game/Sound/LogLogic.h"
#include "Game/Utility/ConsoleCommand.h"
#include "engine/audio/Audio.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/script/Arguments.h"

namespace Game::Sound {

namespace {

class eAtom_snd_updatesPerSec : public Utility::eConsoleCommand<1> {
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override {
        xScript::SetErr(result);
        int value = 0;
        if (!xScript::GetIntArgument(value, args[0], "")) return 0;
        // The rate is kept at 1 or more: 0 and -5 both become 1, 30 stays 30. The echo prints the
        // stored value, so a corrected input shows.
        xAudio::g_soundUpdateFreq = value > 0 ? value : 1;
        xConsole::eWriter(0) << "snd_updatesPerSec: " << xAudio::g_soundUpdateFreq << xConsole::endl;
        return 0;
    }
};

class eAtom_zqSoundDuck : public Utility::eConsoleCommand<2> {
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override {
        xScript::SetErr(result);
        float down = 0.0f, restore = 0.0f;
        // Both times must be read before either is applied; one good argument alone changes
        // nothing.
        if (!xScript::GetFloatArgument(down, args[0], "1") || !xScript::GetFloatArgument(restore, args[1], "2")) return 0;
        DuckingMixer::SetFadeTimes(down, restore);
        return 0;
    }
};

class eAtom_zqLogSoundDelay : public Utility::eConsoleCommand<1> {
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override {
        xScript::SetErr(result);
        float delay = 0.0f;
        if (!xScript::GetFloatArgument(delay, args[0], "")) return 0;
        LogLogic::SetSoundDelay(delay);
        return 0;
    }
};

class eAtom_zqSound2DMaxCount : public Utility::eConsoleCommand<1> {
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override {
        xScript::SetErr(result);
        int count = 0;
        if (!xScript::GetIntArgument(count, args[0], "")) return 0;
        Sound2DMaxCount() = count;
        return 0;
    }
};

}  // namespace

// A function-local static is set to 3 on the first call, so callers need not care about
// initialisation order. The reference lets the command write the value in place.
int& Sound2DMaxCount() {
    static int count = 3;
    return count;
}

void RegisterSoundConsoleCommands() {
    Utility::RegisterConsoleCommand<eAtom_snd_updatesPerSec>("snd_updatesPerSec");
    Utility::RegisterConsoleCommand<eAtom_zqSoundDuck>("zqSoundDuck");
    Utility::RegisterConsoleCommand<eAtom_zqLogSoundDelay>("zqLogSoundDelay");
    Utility::RegisterConsoleCommand<eAtom_zqSound2DMaxCount>("zqSound2DMaxCount");
}

}  // namespace Game::Sound
