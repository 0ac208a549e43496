/*
 * Fills the one spell table of the process from the spells file and answers lookups on it.
 * LoadMagicData empties the table, then LoadSpells parses the file and LoadSpellsFrom appends one
 * record per child node. Searches are linear scans in table order, and the editor lists share
 * AppendNames with a different test each.
 */
#include "Game/Magic/Spells.h"

#include <stdexcept>

#include "Game/Magic/CostCache.h"
#include "Game/Utility/GameDataTable.h"
#include "Game/Utility/ZORFileStreamIn.h"
#include "StdLibrary/Std/Assert.h"
#include "engine/core/ConsoleWriter.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace Game::Magic {

namespace {

template <class Accept>
void AppendNames(xDda::eBrowseItems& items, Accept accept) {
    for (const Spell& spell : GetSpells())
        if (accept(spell)) items.push_back(spell.name.str());
}

}  // namespace

SpellTable& GetSpells() {
    static SpellTable spells;
    return spells;
}

// FindSpell hands out pointers into this table, and wands keep such a pointer, so none may be in
// use when the table is emptied.
void ResetSpells() { GetSpells().Clear(); }

void LoadMagicData() {
    // A second start-up in one process (the application run again) would list every spell twice
    // and, past the table's size, fail on the shipped file.
    ResetSpells();
    LoadSpells();
    // The price ranges are emptied for the same reason as the spells: to replace those of an
    // earlier start-up.
    CostCache::Instance().ClearRanges();
    CostCache::Instance().LoadRanges(SPELLS_FILE);
}

void LoadSpells() {
    TXML::Document document;
    // Both ways of failing, an exception from the stream or a false result from the document, meet
    // in the catch: the cause goes to the console and the caller gets the general message.
    try {
        Utility::ZORFileStreamIn stream(SPELLS_FILE);
        if (!document.LoadFromStream(stream, TXML::Document::FormatAuto, SPELLS_FILE))
            throw std::runtime_error("the document did not load");
    } catch (const std::exception& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
        throw std::runtime_error(std::string("can not load \"") + SPELLS_FILE + "\"");
    }
    // This stays outside the try, so an error in a spell's data keeps its own message.
    LoadSpellsFrom(document.GetRoot(), SPELLS_FILE);
}

void LoadSpellsFrom(const TXML::Node& root, const std::string& file) {
    Utility::WithFileName(file, [&] {
        const TXML::Node& spells = root.FindNode("spells");
        SpellTable& table = GetSpells();
        // The total is checked before the first record is added: 45 held and 6 new make 51, above
        // 50.
        if (table.Size() + spells.GetNodeCount() > MAX_SPELLS)
            StdLib::AssertSite::FailedNamed("elems <= static_size", __FILE__, __LINE__,
                                            "StdLib::StackArray<struct Game::Magic::Spell,50>::reserve");
        for (int i = 0; i < spells.GetNodeCount(); ++i) {
            // Shipped data past the table's size ends the program, naming the file.
            if (table.Full()) StdLib::FatalError("%s: StackArray<%d>: overflow %d", file.c_str(), MAX_SPELLS, MAX_SPELLS + 1);
            Spell& spell = table.Add(Spell());
            spell.Load(spells.GetNode(i));
            spell.Validate();
        }
    });
}

const Spell* FindSpell(eTag name) {
    for (const Spell& spell : GetSpells())
        if (spell.name == name) return &spell;
    return nullptr;
}

bool IsSpellInvention(const string& invention) {
    const eTag tag(invention);
    for (const Spell& spell : GetSpells())
        if (spell.invention == tag) return true;
    return false;
}

void ListSpellNames(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    AppendNames(items, [](const Spell&) { return true; });
}
void ListPointSpells(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    AppendNames(items, [](const Spell& spell) { return spell.area == 0.0f; });
}
void ListAreaSpells(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    AppendNames(items, [](const Spell& spell) { return spell.area != 0.0f; });
}
void ListSpecialSpells(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    // The lists overlap: a special spell is also listed among the point or the area spells.
    AppendNames(items, [](const Spell& spell) { return spell.special; });
}

}  // namespace Game::Magic
