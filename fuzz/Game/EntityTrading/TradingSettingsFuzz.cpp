// libFuzzer target: the global trading settings ("/set/trading/shops.set": shops, their price
// lists and commodities) and the shops' mission block of a saved game. The input is read as the
// settings into the scene's shops, then the same bytes as the mission block over them; what was
// read is stored, read back into fresh shops and must store the same again. Any bytes end in data
// or in EFormat, never in a crash, a hang or another exception (a mission or a mod ships them).
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/EntityTrading/Shops.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/scene/Manager.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/Game/SavedBlocks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::TrapBoxesAndCountIds();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    Game::Trading::Shops* shops = Game::Trading::Shops::Get();
    if (shops) {
        FuzzSupport::Read(bytes, [&](xIo::xSdl::eReader& r) { Game::Trading::LoadTradingSettings(*shops, r); });
        for (int type : {Game::Trading::Shops::GLOBAL, Game::Trading::Shops::MISSION}) {
            shops->SetType(type);
            FuzzSupport::Read(bytes, [&](xIo::xSdl::eReader& r) { shops->Load(r); });
            FuzzSupport::Write([&](xIo::xSdl::eWriter& w) { shops->Store(w, nullptr); });
        }
        const std::string stored = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) {
            w.begb();
            shops->StoreItems(w);
            w.endbl();
        });
        Game::Trading::ShopsVector again;
        auto reader = xIo::xSdl::eReader::FromText(stored, "/set/trading/shops.set");
        Game::Trading::LoadTradingSettings(again, reader);
        const std::string second = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) {
            w.begb();
            again.StoreItems(w);
            w.endbl();
        });
        FuzzSupport::Check(second == stored);
    }
    (void)scene;
    xScene::Close();
    return 0;
}
