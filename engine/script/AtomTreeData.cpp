/*
 * Saves and restores what the atoms of one compiled call keep, naming each atom by its pre-order
 * number. One pair of functions handles data made through DataCreate, the other the state atoms
 * hold in themselves below the root. Both number the whole tree, including atoms that store
 * nothing, so a load needs a call of the same shape as the one saved.
 */
#include "engine/script/AtomTreeData.h"

#include <string>
#include <vector>

#include "engine/io/Sdl/Lexer.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/script/Atom.h"

namespace xScript {

namespace {

// The atoms of the tree in pre-order (calls nest at most MAX_NESTING deep, so a list is built
// without recursion limits mattering).
std::vector<eAtom*> PreOrder(eAtom& root) {
    std::vector<eAtom*> atoms;
    std::vector<eAtom*> pending{&root};
    while (!pending.empty()) {
        eAtom* atom = pending.back();
        pending.pop_back();
        atoms.push_back(atom);
        const auto& arguments = atom->Arguments();
        // Arguments are pushed last to first because the stack pops from its end: for a root with
        // arguments a and b, b goes in before a, and a with everything below it is listed before
        // b.
        for (auto it = arguments.rbegin(); it != arguments.rend(); ++it) pending.push_back(it->get());
    }
    return atoms;
}

// The atom's data for the length of one store or load.
class eHeldData {
public:
    explicit eHeldData(eAtom& atom) : m_atom(atom), m_data(atom.DataCreate()) {}
    // Runs even when DataCreate answered null, so an atom's DataDestroy must accept null.
    ~eHeldData() { m_atom.DataDestroy(m_data); }
    eHeldData(const eHeldData&) = delete;
    eHeldData& operator=(const eHeldData&) = delete;
    void* Get() const { return m_data; }

private:
    eAtom& m_atom;
    void* m_data;
};

}  // namespace

void StoreAtomTreeData(eAtom& root, xIo::xSdl::eWriter& writer, std::string_view blockName) {
    bool open = false;
    const std::vector<eAtom*> atoms = PreOrder(root);
    for (std::size_t index = 0; index < atoms.size(); ++index) {
        const eHeldData data(*atoms[index]);
        if (!data.Get()) continue;
        // The outer block is opened at the first atom that has data, so a tree without data writes
        // nothing at all.
        if (!open) writer.begb(blockName);
        open = true;
        writer.begb("data") << static_cast<int>(index);
        atoms[index]->DataStore(writer, data.Get());
        writer.endbl();
    }
    if (open) writer.endbl();
}

void LoadAtomTreeData(eAtom& root, xIo::xSdl::eReader& reader) {
    const std::vector<eAtom*> atoms = PreOrder(root);
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN || reader.PeekBlockName() != "data")
            reader.Fail("saved atom data holds {data <number> ...} items only");
        reader.EnterBlock();
        reader.ListItem();
        const int index = reader.GetInt();
        // With 3 atoms the numbers 0 to 2 pass; the check must come before the number is used as
        // an index.
        if (index < 0 || static_cast<std::size_t>(index) >= atoms.size())
            reader.Fail("saved atom data past its call: atom " + std::to_string(index) + " of " + std::to_string(atoms.size()));
        const eHeldData data(*atoms[static_cast<std::size_t>(index)]);
        if (data.Get()) atoms[static_cast<std::size_t>(index)]->DataLoad(reader, data.Get());
        reader.endb();
    }
}

void StoreAtomsBelow(eAtom& root, xIo::xSdl::eWriter& writer, std::string_view blockName) {
    bool open = false;
    const std::vector<eAtom*> atoms = PreOrder(root);
    // Starts at 1 because the root, number 0, is left to the caller.
    for (std::size_t index = 1; index < atoms.size(); ++index) {
        if (!atoms[index]->KeepsAtomData()) continue;
        if (!open) writer.begb(blockName);
        open = true;
        writer << static_cast<int>(index);
        atoms[index]->SerializeAtom(writer);
    }
    if (open) writer.endbl();
}

void LoadAtomsBelow(eAtom& root, xIo::xSdl::eReader& reader) {
    const std::vector<eAtom*> atoms = PreOrder(root);
    reader.ListItems({"atom"});
    // Starting from 0 lets one comparison reject the root, duplicates and falling order: 0 fails
    // at once, and after 3 both 3 and 2 fail.
    int last = 0;
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_NUMBER) reader.Fail("saved atoms below a call hold <number> {atom ...} items only");
        const int index = reader.GetInt();
        if (index <= last || static_cast<std::size_t>(index) >= atoms.size())
            reader.Fail("saved atom " + std::to_string(index) + " is not below its call's root (1 to " + std::to_string(atoms.size() - 1) +
                        ") after atom " + std::to_string(last));
        last = index;
        if (reader.End() || reader.Peek() != xIo::xSdl::LEX_OPEN || reader.PeekBlockName() != "atom")
            reader.Fail("saved atom " + std::to_string(index) + " is not followed by its {atom ...}");
        eAtom& atom = *atoms[static_cast<std::size_t>(index)];
        atom.DeserializeAtom(reader);
        // Asked only after the load, because whether an atom keeps data depends on its present
        // state, which the block has just set.
        if (!atom.KeepsAtomData()) reader.Fail("saved atom " + std::to_string(index) + " (\"" + atom.Name() + "\") keeps no data");
    }
}

}  // namespace xScript
