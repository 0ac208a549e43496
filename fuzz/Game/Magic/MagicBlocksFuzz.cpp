// libFuzzer target: the magic's and the inventions' data, as the first byte chooses (modulo 3):
// - 0: the spells file "/gameData/magic/spells.xml" (spells and price ranges) read into an empty
//   spell table and cost cache; shipped data, so the document library's exception, an assertion
//   box (a nameless spell) or the fatal error of a 51st spell end the input;
// - 1: the inventions graph "/gameData/inventions/inventions.graphml" read into a data base, then
//   validated and asked; shipped data: the graph reader's assertion boxes and the fatal error of
//   a 97th invention end the input;
// - 2: a saved game's blocks, the same bytes read as a spell book, the "inventions" extender, a
//   temple's laboratory, the "culldown_manager" and a spell's cast context (a refusal, EFormat, is a
//   good outcome; no box may appear; a cast's point stays finite and its targets live); research
//   then plays a few quanta and the extenders store, load into fresh ones and store again the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Buildings/Building.h"
#include "Game/Inventions/Inventions.h"
#include "Game/Inventions/InventionsDB.h"
#include "Game/Inventions/Laboratory.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Magic/CostCache.h"
#include "Game/Magic/CulldownManager.h"
#include "Game/Magic/SpellBook.h"
#include "Game/Magic/SpellCastContext.h"
#include "Game/Magic/Spells.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Manager.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/Game/SavedBlocks.h"
#include "txml/Document.h"
#include "txml/TXMLException.h"

namespace {

// Feeds one input to one of three loaders and checks what came out of it. The entry point turns
// assertion boxes into EndedByBox exceptions, which unwind through the loader back to it and are
// accepted there for the two shipped-data kinds. The spell table and the cost cache are shared by
// the whole process, so they are emptied before each fill and again after each input. The
// saved-block path also installs an inventions data base, a scene and an entity definition, and
// takes them down when it finishes.
struct EndedByBox : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Fixed spells for the saved-block path. The s_invention names must match node labels in GRAPH:
// "fireball" hangs on "arcane_lore" and "gold_rain" on "economy". "spark" and "wrath" carry the
// culldown times that are started later.
const char* const SPELLS = R"(<Magic><spells>
    <Spell><s_name>spark</s_name><conditions><f_culldownTime>2</f_culldownTime></conditions></Spell>
    <Spell><s_name>fireball</s_name><s_icon>fb</s_icon><s_invention>arcane_lore</s_invention></Spell>
    <Spell><s_name>wrath</s_name><b_special>true</b_special><conditions><f_culldownTime>5</f_culldownTime></conditions></Spell>
    <Spell><s_name>gold_rain</s_name><s_invention>economy</s_invention></Spell>
</spells></Magic>)";

// The edge runs from "economy" to "arcane_lore", and both name "fuzz_temple" as their building,
// the id under which SavedBlocks installs TEMPLE. Rename them together.
const char* const GRAPH = R"(<?xml version="1.0"?><graphml xmlns:y="http://www.yworks.com/xml/graphml"><key id="d6"/><graph id="G">
    <node id="n0"><data key="d6"><y:UMLClassNode><y:Geometry/><y:Fill color="#FF0000"/><y:NodeLabel>economy</y:NodeLabel>
        <y:UML><y:AttributeLabel>cost money = 10; building = fuzz_temple; building level = 1; time = 0.2</y:AttributeLabel></y:UML></y:UMLClassNode></data></node>
    <node id="n1"><data key="d6"><y:UMLClassNode><y:Geometry/><y:Fill color="#008000"/><y:NodeLabel>arcane_lore</y:NodeLabel>
        <y:UML><y:AttributeLabel>cost money = 5; building = fuzz_temple; building level = 1; time = 0.1</y:AttributeLabel></y:UML></y:UMLClassNode></data></node>
    <edge id="e0" source="n0" target="n1"><data key="d10"><y:PolyLineEdge><y:Path/></y:PolyLineEdge></data></edge>
</graph></graphml>)";

// The "laboratory" extender is what Laboratory::FromEntity looks for; without it SavedBlocks would
// skip all its checks. The fatherland "red" is the kingdom added before the spawn.
const char* const TEMPLE = R"({extenders {"building"} {"health" {value_new {max 100.0}}} {"laboratory"}
    {"entitynationality" {fatherland {kingdomdescriptor "red"}} {havefatherland true}}})";

// Both tables are emptied before the text is parsed, so a document that fails to parse leaves them
// empty rather than holding the previous input's records. Exceptions go to the caller.
void LoadSpellTable(const std::string& text) {
    Game::Magic::ResetSpells();
    Game::Magic::CostCache::Instance().ClearRanges();
    StdLib::MemoryStreamIn stream(static_cast<int>(text.size()), text.data());
    TXML::Document document;
    document.LoadFromStream(stream, TXML::Document::FormatAuto, Game::Magic::SPELLS_FILE);
    Game::Magic::LoadSpellsFrom(document.GetRoot(), Game::Magic::SPELLS_FILE);
    Game::Magic::CostCache::Instance().LoadRangesFrom(document.GetRoot());
}

// The checks also run after a document exception, on whatever was loaded before it was thrown. An
// assertion box is not caught here and skips them.
void SpellsFile(const std::string& bytes) {
    try {
        LoadSpellTable(bytes);
    } catch (const TXML::TXMLException&) {
    }
    // Asks that the name finds some record, not this very one, so two spells sharing a name still
    // pass.
    for (const Game::Magic::Spell& spell : Game::Magic::GetSpells()) FuzzSupport::Check(Game::Magic::FindSpell(spell.name) != nullptr);
    const Game::Magic::SpellBook book;
    FuzzSupport::Check(book.Count() <= Game::Magic::MAX_SPELLS);
    FuzzSupport::Check(Game::Magic::CostCache::Instance().GetRanges().Size() <= Game::Magic::CostCache::MAX_RANGES);
}

// Works on a local data base and leaves the shared instance alone. It catches nothing: a box
// passes to the entry point as EndedByBox.
void GraphFile(const std::string& bytes) {
    Game::InventionsDB db;
    StdLib::MemoryStreamIn stream(static_cast<int>(bytes.size()), bytes.data());
    db.LoadFromStream(stream);
    FuzzSupport::Check(db.Count() <= Game::InventionsDB::MAX_INVENTIONS_COUNT);
    (void)db.Validate();
    for (int i = 0; i < db.Count(); ++i) {
        FuzzSupport::Check(db.Find(db.At(i).name) != nullptr);
        std::vector<eTag> parents;
        db.ListParents(db.At(i).name, parents);
        (void)db.At(i).DescribeText();
    }
}

// Compares stored texts, not objects: a value lost or changed by Load shows up as a difference,
// while one that Store leaves out goes unnoticed. The reader's EFormat is not caught, so an object
// that refuses its own output fails the run.
template <class T, class Make>
void StoreLoadStore(T& original, Make make) {
    const std::string first = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { original.Store(w, nullptr); });
    auto fresh = make();
    auto reader = xIo::xSdl::eReader::FromText(first, FuzzSupport::SAVE);
    fresh->Load(reader);
    const std::string second = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { fresh->Store(w, nullptr); });
    FuzzSupport::Check(first == second);
}

void SavedBlocks(const std::string& bytes) {
    static Game::InventionsDB db;
    // GRAPH is constant, so it is parsed on the first call and the data base is kept for later
    // inputs.
    static const bool ready = [] {
        const std::string graph = GRAPH;
        StdLib::MemoryStreamIn stream(static_cast<int>(graph.size()), graph.data());
        db.LoadFromStream(stream);
        return true;
    }();
    (void)ready;
    // Needed on every call, because the entry point empties the spell table after each input.
    LoadSpellTable(SPELLS);
    Game::InventionsDB::SetInstance(&db);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    if (Game::Kingdoms* kingdoms = Game::Kingdoms::Get()) kingdoms->AddKingdom(Game::KingdomDescriptor(eTag("red")));
    FuzzSupport::Install("fuzz_temple", TEMPLE);
    xEntity::eEntity* temple = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_temple")).World(&scene.World());
    Game::Inventions* inventions = Game::Inventions::Get();
    Game::Magic::CulldownManager* culldowns = Game::Magic::CulldownManager::Get();
    Game::Laboratory* laboratory = Game::Laboratory::FromEntity(temple);
    // If any of the three is missing, the reads and checks are skipped but the teardown below
    // still runs.
    if (inventions && culldowns && laboratory) {
        Game::Magic::SpellBook book;
        // Each of the five reads starts again from the same bytes, so a block refused by one
        // loader is still offered to the next.
        FuzzSupport::Read(bytes, [&](xIo::xSdl::eReader& r) { book.Load(r); });
        FuzzSupport::Check(book.Count() <= Game::Magic::SpellBook::MAX_SPELLS);
        FuzzSupport::Read(bytes, [&](xIo::xSdl::eReader& r) { inventions->Load(r); });
        FuzzSupport::Read(bytes, [&](xIo::xSdl::eReader& r) { laboratory->Load(r); });
        FuzzSupport::Read(bytes, [&](xIo::xSdl::eReader& r) { culldowns->Load(r); });
        FuzzSupport::Check(culldowns->Count() <= Game::Magic::CulldownManager::MAX_SPELLS);
        Game::Magic::SpellCastContext cast;
        FuzzSupport::Read(bytes, [&](xIo::xSdl::eReader& r) { cast.Load(r); });
        FuzzSupport::Check(std::isfinite(cast.point.x) && std::isfinite(cast.point.y) && std::isfinite(cast.point.z));
        for (const xEntity::eEntity* target : cast.targets) FuzzSupport::Check(target != nullptr);
        const std::string castText = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { cast.Save(w); });
        // The cast context is written by Save(w) instead of Store(w, nullptr), so StoreLoadStore
        // does not fit it and the round trip is spelled out.
        Game::Magic::SpellCastContext castAgain;
        auto castReader = xIo::xSdl::eReader::FromText(castText, FuzzSupport::SAVE);
        castAgain.Load(castReader);
        FuzzSupport::Check(castText == xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { castAgain.Save(w); }));
        // The bytes may name any invention; the laboratory must keep just those that the data base
        // knows.
        for (const eTag& name : laboratory->GetInvented()) FuzzSupport::Check(db.Find(name) != nullptr);

        StoreLoadStore(*inventions, [] { return std::make_unique<Game::Inventions>(); });
        StoreLoadStore(*laboratory, [] { return std::make_unique<Game::Laboratory>(); });
        StoreLoadStore(*culldowns, [] { return std::make_unique<Game::Magic::CulldownManager>(); });

        Game::Building* building = Game::Building::FromEntity(temple);
        try {
            inventions->InventFree(eTag("economy"), building);
        } catch (const std::runtime_error&) {
        }
        // Comes after "economy", which precedes "arcane_lore" in GRAPH.
        laboratory->Invent(eTag("arcane_lore"), Game::TreasureKeeper::Unlimited());
        // "none" is not in SPELLS, so this also starts a culldown for an unknown spell.
        for (const char* spell : {"spark", "wrath", "none"}) culldowns->Start(eTag(spell));
        scene.GameMode(true);
        // Ten quanta of 50 advance the scene by 500 in all.
        for (int i = 0; i < 10; ++i) scene.Quant(50);
        (void)(culldowns->GetCulldownFraction(eTag::ZERO) + culldowns->GetCulldownFraction(eTag("spark")));
        // In SPELLS "arcane_lore" is the invention of "fireball", so this call has a spell to work
        // on.
        book.AddInventionSpells(eTag("arcane_lore"));
        book.DropUninventedSpells(true);
        FuzzSupport::Write([&](xIo::xSdl::eWriter& w) { book.Save(w); });
        // Repeats the earlier round trip on the state that research and the quanta left behind.
        StoreLoadStore(*inventions, [] { return std::make_unique<Game::Inventions>(); });
    }
    // The scene closes first, while the definitions and the data base its objects were made with
    // still exist. Resetting the definitions lets the next input install "fuzz_temple" afresh.
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    Game::InventionsDB::SetInstance(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();
    // A first byte of 7 gives 7 % 3 = 1, the graph. An empty input has no first byte to read and
    // runs as kind 2 with empty text.
    const int kind = size > 0 ? data[0] % 3 : 2;
    // Information boxes are answered with OK and the code goes on; any other kind throws out of
    // the call that raised it.
    xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest& request) -> int {
        if (request.kind == xPlatform::eBoxKind::Information) return xPlatform::IDOK;
        throw EndedByBox(request.text);
    });
    try {
        if (kind == 0)
            SpellsFile(bytes);
        else if (kind == 1)
            GraphFile(bytes);
        else
            SavedBlocks(bytes);
    } catch (const EndedByBox&) {
        // Only shipped data may end the program.
        FuzzSupport::Check(kind != 2);
    }
    // Reached after a caught box as well, so the handler and the shared tables do not carry over
    // to the next input.
    xPlatform::SetMessageBoxHandler({});
    Game::Magic::ResetSpells();
    Game::Magic::CostCache::Instance().ClearRanges();
    return 0;
}
