// libFuzzer target: a fog file ("kingdoms.fogmap.tga", or the older headerless "kingdoms.fogmap")
// as a saved game or a level holds it, read into the fog maps of a scene's kingdoms by the reader
// LoadFogmaps uses. The first byte chooses the form (bit 7: the older one) and the number of
// kingdoms (1 to 4); the rest is the file. Any bytes load what they hold and leave the other
// kingdoms fogged; a file read whole writes back its own cells.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Game/FogOfWar/FogOfWar.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/RegisterKingdoms.h"
#include "Game/Diplomacy/RegisterDiplomacy.h"
#include "Game/PlayerManagement/RegisterPlayerManagement.h"
#include "engine/io/MemoryStream.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"

namespace {

void Registered() {
    static const bool done = [] {
        xScene::RegisterScene();
        Game::RegisterPlayerManagement();
        Game::RegisterKingdoms();
        Game::RegisterDiplomacy();
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Registered();
    const bool legacy = (data[0] & 0x80) != 0;
    const int count = 1 + (data[0] & 0x03);
    const std::string file(reinterpret_cast<const char*>(data + 1), size - 1);
    new xScene::eScene(true);
    xScene::ClipperCommon()->SetRect(0.0f, 0.0f, 100.0f, 100.0f);
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    for (int i = 0; i < count; ++i) kingdoms.AddKingdom(Game::KingdomDescriptor(eTag("k" + std::to_string(i))));

    xIo::eBufferStream stream(file);
    const bool whole = Game::FogOfWar::ReadFogmaps(stream, "kingdoms.fogmap.tga", legacy);
    const std::size_t body = static_cast<std::size_t>(count) * Game::ZQFogmap::FILE_BYTES;
    const std::size_t header = legacy ? 0 : Game::FogOfWar::HEADER_BYTES;
    if (whole != (file.size() >= header + body)) std::abort();
    for (const auto& kingdom : kingdoms) {
        const Game::ZQFogmap& map = kingdom->GetFogmap();
        for (int bx = 0; bx < Game::ZQFogmap::BLOCKS; ++bx)
            for (int by = 0; by < Game::ZQFogmap::BLOCKS; ++by)
                if (map.BlockCount(bx, by) > Game::ZQFogmap::FULL_BLOCK) std::abort();
    }
    if (whole && !legacy) {
        xIo::eMemoryStream out;
        Game::FogOfWar::WriteFogmaps(out);
        if (out.Bytes().compare(header, body, file, header, body) != 0) std::abort();
    }
    xScene::Close();
    return 0;
}
