// libFuzzer target: the quests' stored data, as the first byte chooses: the banner file
// ("/set/BannerManager.set", read by the banner manager), or a mission's "helper/quests" block
// followed by a saved game's quest and thread blocks (the rest split at the first NUL bytes).
// What loads is prepared, polled in game mode for a few seconds and stored again. Any bytes end in
// data or in EFormat, never in a crash, a hang or another exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/QuestManagement/QuestBannerManager.h"
#include "Game/QuestManagement/QuestThreads.h"
#include "Game/QuestManagement/Quests.h"
#include "engine/core/QuantClock.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

std::string Part(const std::string& bytes, size_t& from) {
    const size_t end = std::min(bytes.find('\0', from), bytes.size());
    std::string part = bytes.substr(from, end - from);
    from = end < bytes.size() ? end + 1 : end;
    return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        try {
            auto reader = xIo::xSdl::eReader::FromText(bytes, Game::QuestBannerManager::FILE);
            xEntity::xRaw::eId type;
            Game::ReadBannerManagerSet(reader, type);
        } catch (const xIo::xSdl::EFormat&) {
        }
        return 0;
    }
    xScene::eScene& scene = FuzzSupport::FreshScene();
    Game::Quests& quests = *Game::Quests::Get();
    Game::QuestThreads& threads = *Game::QuestThreads::Get();
    size_t at = 0;
    const std::string mission = Part(bytes, at), state = Part(bytes, at), running = Part(bytes, at);
    FuzzSupport::Read(mission, [&](xIo::xSdl::eReader& r) { quests.LoadFrom(r, xScene::PLACE_MISSION); });
    FuzzSupport::Read(state, [&](xIo::xSdl::eReader& r) { quests.LoadFrom(r, xScene::PLACE_STATE); });
    FuzzSupport::Read(running, [&](xIo::xSdl::eReader& r) { threads.LoadFrom(r, xScene::PLACE_STATE); });
    scene.GameMode(true);
    for (int i = 0; i < 40; ++i) {
        eQuantImpl::current += 100;
        quests.Quant(100);
        threads.Quant(100);
    }
    for (int i = 0; i < quests.Count(); ++i) quests.Item_Turn(i, i % 2 == 0);
    FuzzSupport::Write([&](xIo::xSdl::eWriter& w) { quests.StoreTo(w, xScene::PLACE_MISSION); });
    FuzzSupport::Write([&](xIo::xSdl::eWriter& w) { quests.StoreTo(w, xScene::PLACE_STATE); });
    FuzzSupport::Write([&](xIo::xSdl::eWriter& w) { threads.StoreTo(w, xScene::PLACE_STATE); });
    xScene::Close();
    return 0;
}
