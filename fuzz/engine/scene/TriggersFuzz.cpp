// libFuzzer target: the "helper/triggers" blocks of a mission and of a saved state (player data).
// The input is the mission block's content, then - after a NUL byte - the state block's. Any bytes
// end in loaded triggers or an EFormat refusal, never in a crash, a hang or another exception.
// Loaded triggers store again byte for byte as they were read back; they compile and run a few
// machine steps; a state that loaded stores, loads over the same mission and stores the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Game/GameStates/RegisterGameStates.h"
#include "Game/TriggersSystem/RegisterTriggersSystem.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/Loopback.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Triggers.h"
#include "engine/script/RegisterScript.h"
#include "tests/engine/scene/TriggerTestItems.h"

namespace {

std::string Store(xHelper::eTriggers& triggers, int place) {
    return xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { triggers.StoreTo(w, place); });
}

bool Load(xHelper::eTriggers& triggers, const std::string& text, int place) {
    try {
        auto reader = xIo::xSdl::eReader::FromText(text, place == xScene::PLACE_STATE ? "state.sav" : "mission.sav");
        triggers.LoadFrom(reader, place);
        return reader.CheckEOF();
    } catch (const xIo::xSdl::EFormat&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        xScript::RegisterScript();
        xScene::RegisterScene();
        TriggerTest::RegisterTestItems();
        // The game's mission-script items as well.
        Game::RegisterTriggersSystem();
        Game::RegisterGameStates();
        return true;
    }();
    (void)registered;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = bytes.find('\0');
    const std::string mission = bytes.substr(0, nul);
    const std::string state = nul == std::string::npos ? std::string() : bytes.substr(nul + 1);

    xHelper::eTriggers triggers;
    if (!Load(triggers, mission, xScene::PLACE_MISSION)) return 0;
    const std::string stored = Store(triggers, xScene::PLACE_MISSION);
    xHelper::eTriggers again;
    if (!Load(again, stored, xScene::PLACE_MISSION) || Store(again, xScene::PLACE_MISSION) != stored) std::abort();

    if (Load(triggers, state, xScene::PLACE_STATE)) {
        const std::string saved = Store(triggers, xScene::PLACE_STATE);
        if (!Load(again, saved, xScene::PLACE_STATE) || Store(again, xScene::PLACE_STATE) != saved) std::abort();
    }
    for (int step = 0; step < 3; ++step)
        for (int i = 0; i < triggers.Count(); ++i) triggers.Trigger(i)->Quant();
    // What the commands sent to the peers (the end of a match) is dropped unrun.
    Game::Multiplayer::Loopback::Reset();
    return 0;
}
