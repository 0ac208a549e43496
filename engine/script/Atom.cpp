/*
 * Supplies the default behaviour of a script atom and the building of its argument list. An atom
 * that overrides nothing here takes no arguments, keeps no data and is not cyclic. Arguments read
 * from compiled text go through the same bounds check as those added directly, so the list stays
 * within MAX_ARGUMENTS.
 */
#include "engine/script/Atom.h"

#include <stdexcept>

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/script/Load.h"

namespace xScript {

eAtom::~eAtom() = default;

void eAtom::LoadArguments(xIo::xSdl::eReader&) {}

void eAtom::SerializeAtom(xIo::xSdl::eWriter& writer) {
    writer.begb("atom");
    writer.endbl();
}

// Steps over the block that SerializeAtom wrote, so the reader stands at whatever follows it.
void eAtom::DeserializeAtom(xIo::xSdl::eReader& reader) { reader.SkipBlock(true); }

bool eAtom::KeepsAtomData() const { return false; }

void eAtom::SetValue(const xDda::eValue&) {}

bool eAtom::IsCyclic() const { return false; }

void* eAtom::DataCreate() { return nullptr; }
void* eAtom::DataGet(void* data) { return data; }
void eAtom::DataDestroy(void*) {}
void eAtom::DataLoad(xIo::xSdl::eReader&, void*) {}
void eAtom::DataStore(xIo::xSdl::eWriter&, void*) {}

void eAtom::AddArgument(std::unique_ptr<eAtom> argument) {
    if (!argument) throw std::logic_error("script atom \"" + Name() + "\" given a null argument");
    // The size is tested before the append: with 7 held the eighth is taken, with 8 held the next
    // throws.
    if (m_arguments.size() >= static_cast<std::size_t>(MAX_ARGUMENTS))
        throw std::logic_error("script atom \"" + Name() + "\" given more than 8 arguments");
    m_arguments.push_back(std::move(argument));
}

void eAtom::LoadArgumentAtoms(xIo::xSdl::eReader& reader, int count) {
    if (count < 0 || count > MAX_ARGUMENTS) throw std::logic_error("script atom \"" + Name() + "\" loads a bad argument count");
    for (int i = 0; i < count; ++i) {
        if (reader.End()) {
            // If 3 are wanted and the call ends after one, i is 1 and the message says "takes 3
            // argument(s); found 1".
            reader.Fail("\"" + Name() + "\" takes " + std::to_string(count) + " argument(s); found " + std::to_string(i));
        }
        AddArgument(LoadValue(reader));
    }
}

}  // namespace xScript
