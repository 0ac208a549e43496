/*
 * Compiles script text into atoms and owns them at numbered places that stay fixed while other
 * atoms come and go. Parallel lists hold the entries and raw pointers by place, a map leads from
 * atom back to place, and a set remembers the freed places; compiling, freeing and clearing must
 * keep all four in step. The free functions compile into a process-wide current collection and
 * turn format errors into a console line.
 */
#include "engine/script/Collection.h"

#include "engine/core/ConsoleWriter.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/script/Base.h"
#include "engine/script/Load.h"

namespace xScript {

namespace {
// Null means no switch is in force, and Current then falls back to the default collection.
eCollection* g_current = nullptr;

std::vector<eAtom*> Report(const xIo::xSdl::EFormat& error) {
    xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
    return {};
}
}  // namespace

eCollection::eCollection(eBase& base, bool owns) : m_base(&base), m_owns(owns) {}

eCollection::~eCollection() {
    if (g_current == this) g_current = nullptr;
}

std::vector<eAtom*> eCollection::Compile(std::string_view text, const string& source) {
    auto reader = xIo::xSdl::eReader::FromText(string(text), source);
    reader.NamesBlocks(false);  // calls, not blocks of data
    // New atoms wait here until the whole text has compiled; if a later call throws, they are
    // destroyed with this list and the collection is unchanged.
    std::vector<eEntry> made;
    while (reader.Peek() != xIo::xSdl::LEX_END) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN) reader.Fail("a braced call \"{...}\" expected");
        const auto& open = reader.PeekLexeme();
        const std::size_t from = open.offset;
        std::unique_ptr<eAtom> atom = LoadCall(reader, *m_base);
        // The call's text runs up to the next lexeme, so it can carry trailing blanks: in "{a}
        // {b}" the first piece is "{a} ", which is trimmed below.
        const std::size_t to = reader.Peek() == xIo::xSdl::LEX_END ? text.size() : reader.PeekLexeme().offset;
        made.push_back({std::move(atom), string(text.substr(from, to - from))});
    }
    std::vector<eAtom*> atoms;
    for (eEntry& entry : made) {
        while (!entry.text.empty() && (entry.text.back() == ' ' || entry.text.back() == '\t' || entry.text.back() == '\r' ||
                                       entry.text.back() == '\n'))
            entry.text.pop_back();
        atoms.push_back(entry.atom.get());
        // Freed places go first, lowest first, then the end: with 5 places of which 1 and 3 are
        // free, three new calls land at 1, 3 and 5.
        int place = Count();
        if (!m_free.empty()) {
            place = *m_free.begin();
            m_free.erase(m_free.begin());
        }
        // The raw pointer has to be taken before the entry is moved, since the move leaves its
        // unique_ptr null.
        m_places.emplace(entry.atom.get(), place);
        if (place == Count()) {
            m_atoms.push_back(entry.atom.get());
            m_entries.push_back(std::move(entry));
        } else {
            m_atoms[static_cast<std::size_t>(place)] = entry.atom.get();
            m_entries[static_cast<std::size_t>(place)] = std::move(entry);
        }
    }
    return atoms;
}

bool eCollection::Free(const eAtom* atom) {
    const auto found = m_places.find(atom);
    if (!atom || found == m_places.end()) return false;
    const int place = found->second;
    m_places.erase(found);
    m_atoms[static_cast<std::size_t>(place)] = nullptr;
    // Assigning an empty entry destroys the atom, so the caller's pointer is dead from here on.
    // The slot itself remains, which keeps the places after it unchanged.
    m_entries[static_cast<std::size_t>(place)] = eEntry{};
    m_free.insert(place);
    return true;
}

eAtom* eCollection::At(int index) const { return index >= 0 && index < Count() ? m_atoms[static_cast<std::size_t>(index)] : nullptr; }

int eCollection::IndexOf(const eAtom* atom) const {
    const auto found = m_places.find(atom);
    return found == m_places.end() ? -1 : found->second;
}

const string& eCollection::Text(int index) const {
    // A static string gives the returned reference something lasting to refer to when the index is
    // out of range.
    static const string none;
    return index >= 0 && index < Count() ? m_entries[static_cast<std::size_t>(index)].text : none;
}

void eCollection::Clear() {
    m_places.clear();
    m_atoms.clear();
    m_entries.clear();
    // The freed places must go too, or the next compile would write to indexes the emptied lists
    // no longer have.
    m_free.clear();
}

eCollection& eCollection::Current() { return g_current ? *g_current : Default(); }

eCollection& eCollection::Default() {
    static eCollection* collection = new eCollection(StaticBase());
    return *collection;
}

// The previous collection is saved before the switch, so nested scopes unwind correctly as long as
// they end in reverse order.
eChangeCollection::eChangeCollection(eCollection& collection) : m_previous(g_current) { g_current = &collection; }

eChangeCollection::~eChangeCollection() { g_current = m_previous; }

eAtom* LoadAtom(std::string_view text, eAtom*) {
    eCollection& collection = eCollection::Current();
    try {
        // Checked on its own first: a text of two calls keeps nothing.
        {
            auto reader = xIo::xSdl::eReader::FromText(string(text), "script");
            reader.NamesBlocks(false);  // calls, not blocks of data
            if (reader.Peek() != xIo::xSdl::LEX_OPEN) reader.Fail("a braced call \"{...}\" expected");
            // The probe is destroyed at the end of this block and the text is compiled again
            // below, so each atom's factory runs twice.
            std::unique_ptr<eAtom> probe = LoadCall(reader, collection.Base());
            if (reader.Peek() != xIo::xSdl::LEX_END) reader.Fail("one call expected; more follows");
        }
        std::vector<eAtom*> atoms = collection.Compile(text);
        return atoms.empty() ? nullptr : atoms.front();
    } catch (const xIo::xSdl::EFormat& error) {
        Report(error);
        return nullptr;
    }
}

std::vector<eAtom*> LoadScript(std::string_view text) {
    try {
        return eCollection::Current().Compile(text);
    } catch (const xIo::xSdl::EFormat& error) {
        // Report returns an empty list, which is the answer given for a text that does not
        // compile.
        return Report(error);
    }
}

}  // namespace xScript
