// libFuzzer target: the item tables as shipped data holds them. The first byte chooses the reader,
// the rest is the file: the unit decoration tables "/gameData/units/unit_decour.xml" (then the
// weapon and armour collections are rebuilt from them, every weapon is checked against every unit
// type, and the tables are read again while the collections still list the old prototypes), the
// artefact, elixir or enchantment table (then every record is found by its name), or the bottles
// file "/set/inventory/bottles.set" (then the collection stores, loads and stores the same). A
// table ends in data or in the document library's exception, the bottles file in data or EFormat;
// never in a crash, a hang or another exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/Fighting/RegisterFighting.h"
#include "Game/InventoryItems/ArtefactsDB.h"
#include "Game/InventoryItems/Collections/ArmourCollection.h"
#include "Game/InventoryItems/Collections/BottlesCollection.h"
#include "Game/InventoryItems/Collections/WeaponCollection.h"
#include "Game/InventoryItems/ElixirsDB.h"
#include "Game/InventoryItems/EnchantsDB.h"
#include "Game/InventoryItems/RegisterInventoryItems.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/PerksDB.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/Units/UnitDecour.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "fuzz/FuzzChecks.h"
#include "txml/Document.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace {

const char* const PERKS = R"(<Perks><Perk><s_name>haste</s_name><Effect><s_type>speed</s_type><f_value>2</f_value></Effect></Perk>
    <Perk><s_name>stun</s_name><Effect><s_type>stun</s_type></Effect></Perk></Perks>)";

bool Setup() {
    static const bool done = [] {
        FuzzSupport::TrapBoxesAndCountIds();
        Game::RegisterRPG();
        Game::RegisterFighting();
        Game::RegisterInventoryItems();
        auto* perks = new Game::PerksDB;
        const std::string text = PERKS;
        StdLib::MemoryStreamIn stream(static_cast<int>(text.size()), text.data());
        TXML::Document document;
        document.LoadFromStream(stream, TXML::Document::FormatAuto, Game::PerksDB::FILE_NAME);
        perks->LoadFromRoot(document.GetRoot());
        Game::PerksDB::SetInstance(perks);
        return true;
    }();
    return done;
}

template <class Read>
void WithDocument(const std::string& bytes, const char* name, Read read) {
    try {
        StdLib::MemoryStreamIn stream(static_cast<int>(bytes.size()), bytes.data());
        TXML::Document document;
        document.LoadFromStream(stream, TXML::Document::FormatAuto, name);
        read(document.GetRoot());
    } catch (const TXML::TXMLException&) {
    }
}

template <class Table>
void ReadTable(const std::string& bytes) {
    WithDocument(bytes, Table::FILE_NAME, [](const TXML::Node& root) {
        Table table;
        table.LoadNode(root);
        FuzzSupport::Check(table.Count() <= Table::CAPACITY);
        for (int i = 0; i < table.Count(); ++i) FuzzSupport::Check(table.Find(table.At(i).name) == &table.At(i));
    });
}

void ReadDecour(const std::string& bytes) {
    Game::UnitDecour& decour = Game::UnitDecour::Instance();
    decour.Clear();
    WithDocument(bytes, Game::UnitDecour::FILE_NAME, [&](const TXML::Node& root) { decour.LoadFromRoot(root); });
    Game::WeaponCollection weapons;
    weapons.Rebuild();
    Game::ArmourCollection armour;
    armour.Rebuild();
    for (int i = 0; i < weapons.Count(); ++i) {
        const string name = weapons.GetItemEditorName(*weapons.Item(i));
        (void)Game::WeaponCollection::GetPrice(name);
        for (const auto& [type, info] : decour.GetUnits())
            (void)decour.CanUseWeapon(xEntity::xRaw::eId(type), weapons.Item(i)->GetModelId().Text());
    }
    // A second read frees no prototype the collections list.
    WithDocument(bytes, Game::UnitDecour::FILE_NAME, [&](const TXML::Node& root) { decour.LoadFromRoot(root); });
    for (int i = 0; i < weapons.Count(); ++i) (void)weapons.Item(i)->GetItemName();
    for (int i = 0; i < armour.Count(); ++i) (void)armour.Item(i)->GetItemName();
    decour.Clear();
}

std::string Stored(const Game::BottlesCollection& collection) {
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        collection.StoreTo(writer);
        writer.Close();
    }
    return stream.Take();
}

void ReadBottles(const std::string& bytes) {
    Game::BottlesCollection collection;
    try {
        auto reader = xIo::xSdl::eReader::FromText(bytes, Game::BottlesCollection::FILE_NAME);
        collection.LoadFrom(reader);
    } catch (const xIo::xSdl::EFormat&) {
        return;
    }
    const std::string first = Stored(collection);
    Game::BottlesCollection again;
    auto reader = xIo::xSdl::eReader::FromText(first, "stored");
    again.LoadFrom(reader);
    FuzzSupport::Check(Stored(again) == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup();
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
        case 0: ReadDecour(bytes); break;
        case 1: ReadTable<Game::ArtefactsDB>(bytes); break;
        case 2: ReadTable<Game::ElixirsDB>(bytes); break;
        case 3: ReadTable<Game::EnchantsDB>(bytes); break;
        default: ReadBottles(bytes); break;
    }
    return 0;
}
