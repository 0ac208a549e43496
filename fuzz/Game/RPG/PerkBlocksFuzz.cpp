// libFuzzer target: a unit's perks as a saved game holds them and the perks table they come from.
// The same bytes are read as a role-playing module's block (its "perks" list, the effect cash and
// the counters) on a unit that already holds perks of its definition, as a bare perk list, and as
// the perks table "/gameData/units/perks.xml". The unit then plays in game mode long enough for
// its perks' timers to fire, takes and loses perks, dies, and is stored again. Any bytes end in
// data, in EFormat (a save is the player's data) or in the document library's exception (the
// table is shipped data), never in a crash, a hang or another exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/RPG/PerkList.h"
#include "Game/RPG/PerksDB.h"
#include "Game/RPG/RPGModule.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"
#include "txml/Document.h"
#include "txml/TXMLException.h"

namespace {

// The perks every input starts from: one of each group of effect kinds.
const char* const PERKS = R"(<Perks>
    <Perk><s_name>regen</s_name><f_liveTime>3</f_liveTime><f_period>0.5</f_period>
        <Effect><s_type>healthchange</s_type><f_value>-4</f_value></Effect>
        <Effect><s_type>manachange</s_type><f_value>2</f_value></Effect></Perk>
    <Perk><s_name>stun</s_name><f_liveTime>1</f_liveTime><Effect><s_type>stun</s_type></Effect>
        <Effect><s_type>fx</s_type><s_headFX>fx_stars</s_headFX></Effect></Perk>
    <Perk><s_name>stone</s_name><Effect><s_type>imunity2perks</s_type><s_typeName>speed</s_typeName></Effect>
        <Effect><s_type>imunity2tags</s_type><s_tag>holy</s_tag></Effect></Perk>
    <Perk><s_name>haste</s_name><f_liveTime>2</f_liveTime><Effect><s_type>speed</s_type><f_value>3</f_value></Effect>
        <Effect><s_type>roots</s_type></Effect><Effect><s_type>kicked</s_type></Effect>
        <Effect><s_type>meleeskill</s_type><f_value>2</f_value></Effect></Perk>
    <Perk><s_name>taunt</s_name><f_liveTime>0.5</f_liveTime><Effect><s_type>taunted</s_type></Effect>
        <Effect><s_type>tagname</s_type><s_tag>holy</s_tag></Effect></Perk>
</Perks>)";

const char* const UNIT = R"({properties {"speed_property"}}
    {extenders {"entityclasses" "unit"} {"ideath.unitdeath"} {"health" {value_new {max 100.0} {current 60.0}}}
               {"mana" {value_new {max 50.0}}} {"rpgmodule" {perks {perkinstance "stone"} {perkinstance "regen"}}}})";

Game::PerksDB& Perks() {
    static Game::PerksDB* db = [] {
        auto* made = new Game::PerksDB;
        const std::string text = PERKS;
        StdLib::MemoryStreamIn stream(static_cast<int>(text.size()), text.data());
        TXML::Document document;
        document.LoadFromStream(stream, TXML::Document::FormatAuto, Game::PerksDB::FILE_NAME);
        made->LoadFromRoot(document.GetRoot());
        return made;
    }();
    return *db;
}

void ReadTable(const std::string& bytes) {
    try {
        StdLib::MemoryStreamIn stream(static_cast<int>(bytes.size()), bytes.data());
        TXML::Document document;
        document.LoadFromStream(stream, TXML::Document::FormatAuto, Game::PerksDB::FILE_NAME);
        Game::PerksDB table;
        table.LoadFromRoot(document.GetRoot());
        for (int i = 0; i < table.Count(); ++i) (void)table.Find(table.At(i).name);
    } catch (const TXML::TXMLException&) {
    }
}

using FuzzSupport::Read;
using FuzzSupport::Write;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ReadTable(bytes);

    xScene::eScene& scene = FuzzSupport::FreshScene();
    Game::PerksDB::SetInstance(&Perks());
    FuzzSupport::Install("fuzz_unit", UNIT);
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_unit")).World(&scene.World());
    xEntity::eEntity* source = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_unit")).World(&scene.World());
    if (Game::RPGModule* module = Game::RPGModule::Find(entity)) {
        Read(bytes, [&](xIo::xSdl::eReader& r) { module->Load(r); });
        Game::PerkList list;
        Read(bytes, [&](xIo::xSdl::eReader& r) { Game::LoadList(r, list, nullptr); });
        Write([&](xIo::xSdl::eWriter& w) { Game::SaveList(w, list); });

        scene.GameMode(true);
        for (const char* perk : {"haste", "taunt", "stun", "stun", "nothing"}) module->AddPerk(eTag(perk), source);
        for (int i = 0; i < 40; ++i) scene.Quant(100);
        (void)(module->HasEffect(eTag("haste")) + module->GetDPS(0) + module->GetMovement());
        module->RemovePerk(eTag("stone"));
        module->TerminateInBuildingPerks();
        Write([&](xIo::xSdl::eWriter& w) { module->Store(w, nullptr); });
        xEntity::eNotifyCode<73>::Send(entity);
        scene.Quant(100);
        Write([&](xIo::xSdl::eWriter& w) { module->Store(w, nullptr); });
    }
    xScene::Close();
    Game::PerksDB::SetInstance(nullptr);
    xEntity::xRaw::ResetDefinitions();
    return 0;
}
