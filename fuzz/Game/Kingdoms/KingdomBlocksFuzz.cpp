// libFuzzer target: the mission blocks of the kingdoms, the diplomacy, the players and the
// prohibited lists, as a saved game holds them. The same bytes are read as each of the four blocks
// of one scene, then every answer they give is asked: each relation, each kingdom's money, bonus
// and prohibited types, each player, and each block stored again. Any bytes end in data or in
// EFormat, never in a crash, a hang, another exception or the end of the program (a save is the
// player's data: too many kingdoms are refused). The check a save's kingdoms block goes through
// before a load reads the same bytes, and a load never holds more than 16 kingdoms. The bytes are
// also a saved game's treasure keeper ("treasurekeeper" of an entity's treasures): it takes the
// kinds the game knows alone, and what it took stores, loads and stores again alike.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Diplomacy/RegisterDiplomacy.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/ProhibitedBuildingsNations.h"
#include "Game/Kingdoms/RegisterKingdoms.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/PlayerManagement/RegisterPlayerManagement.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/FuzzChecks.h"

namespace {

void Registered() {
    static const bool done = [] {
        Game::RegisterPlayerManagement();
        Game::RegisterKingdoms();
        Game::RegisterDiplomacy();
        return true;
    }();
    (void)done;
}

void Read(xScene::eExtender& extender, const std::string& bytes) {
    try {
        auto reader = xIo::xSdl::eReader::FromText(bytes, "@/saves/fuzz/mission.sav");
        extender.Load(reader);
    } catch (const xIo::xSdl::EFormat&) {
    }
}

std::string StoredKeeper(const Game::TreasureKeeper& keeper) {
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        writer.begb("treasurekeeper");
        keeper.Save(writer);
        writer.endbl();
        writer.Close();
    }
    return stream.Take();
}

// The keeper read from a save's block, or false when the block is refused.
bool LoadKeeper(Game::TreasureKeeper& keeper, const std::string& text) {
    try {
        auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/fuzz/state.sav");
        reader.EnterBlock();
        keeper.LoadSaved(reader);
        return true;
    } catch (const xIo::xSdl::EFormat&) {
        return false;
    }
}

void Store(xScene::eExtender& extender) {
    xIo::eMemoryStream stream;
    xIo::xSdl::eWriter writer(stream);
    extender.Store(writer, nullptr);
    writer.Close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Registered();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    new xScene::eScene(true);
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    Game::Diplomacy::Diplomacy& diplomacy = *Game::Diplomacy::Diplomacy::Get();
    Game::PlayerManager& players = *Game::PlayerManager::Get();
    Game::ProhibitedBuildingsNations& prohibited = *Game::ProhibitedBuildingsNations::Get();
    try {
        auto reader = xIo::xSdl::eReader::FromText(bytes, "@/saves/fuzz/mission.sav");
        Game::Kingdoms::CheckSavedBlock(reader);
    } catch (const xIo::xSdl::EFormat&) {
    }
    Read(kingdoms, bytes);
    FuzzSupport::Check(kingdoms.Count() <= Game::Kingdoms::MAX_KINGDOMS);
    Read(diplomacy, bytes);
    Read(players, bytes);
    Read(prohibited, bytes);
    for (const auto& entry : prohibited.Entries()) {
        prohibited.IsBuildingProhibited(entry.descriptor, "tower");
        prohibited.IsUnitProhibited(entry.descriptor, entry.units);
    }
    for (int a = 0; a < diplomacy.KingdomCount(); ++a)
        for (int b = 0; b < diplomacy.KingdomCount(); ++b) diplomacy.GetRelationConst(diplomacy.KingdomAt(a), diplomacy.KingdomAt(b));
    for (const auto& kingdom : kingdoms) {
        kingdom->GetMoneyPercent();
        kingdom->GetSpendableMoney(0);
        try {
            kingdoms.FindKingdomByRelation(kingdom->GetDescriptor(), Game::Diplomacy::ENEMY);
        } catch (const std::exception&) {
        }
    }
    for (int id = 0; id <= players.Count(); ++id) players.GetPlayer(id);
    players.GetCurrentKingdom();
    Store(kingdoms);
    Store(diplomacy);
    Store(players);
    Store(prohibited);
    std::string keeperStored;
    {
        Game::TreasureKeeper keeper;  // gives its id up before the stored form is read again
        if (LoadKeeper(keeper, "{treasurekeeper " + bytes + "\n}")) keeperStored = StoredKeeper(keeper);
    }
    if (!keeperStored.empty()) {
        Game::TreasureKeeper again;
        FuzzSupport::Check(LoadKeeper(again, keeperStored));
        FuzzSupport::Check(StoredKeeper(again) == keeperStored);
    }
    xScene::Close();
    return 0;
}
