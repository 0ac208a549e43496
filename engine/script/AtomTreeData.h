#pragma once
// The data atoms keep between evaluations of a compiled call that is evaluated again and again
// rather than run by a stack (a trigger's condition): the atoms of the call, its arguments and
// theirs in pre-order, numbered from 0, each of which has data (DataCreate answers some) stored
// as {data <number> ...its DataStore...} inside a block of the caller's name. Nothing is written
// when no atom has data. Loading hands each {data} to the atom of its number through DataLoad;
// a number no atom has, a block other than {data}, or a number that is not an int is an EFormat
// error at its place.
//
//     StoreAtomTreeData(*condition, writer, "condition");   // {condition {data 1 2.0}}
//     LoadAtomTreeData(*condition, reader);                 // inside {condition ...}
#include <string_view>

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace xScript {

class eAtom;

void StoreAtomTreeData(eAtom& root, xIo::xSdl::eWriter& writer, std::string_view blockName);
void LoadAtomTreeData(eAtom& root, xIo::xSdl::eReader& reader);

// What the atoms below a call's root hold in themselves between runs (their own SerializeAtom: a
// started days counter's count), for a caller that saves the root's {atom} itself and leaves the
// per-stack data to the stacks that run the call (no per-stack data operation is called here):
// each atom below the root that KeepsAtomData, by its pre-order number as above (the root is 0),
// stored as <number> {atom ...} inside a block of the caller's name, in rising order. Nothing is
// written when none keeps data. Loading hands each {atom} to the atom of its number through
// DeserializeAtom; a number not below the root or not above the one before, an item other than a
// number followed by {atom}, or an {atom} after which its atom keeps no data is an EFormat error.
//
//     StoreAtomsBelow(*atom, writer, "below");   // {below 1 {atom 12.0}}
//     LoadAtomsBelow(*atom, reader);             // inside {below ...}
void StoreAtomsBelow(eAtom& root, xIo::xSdl::eWriter& writer, std::string_view blockName);
void LoadAtomsBelow(eAtom& root, xIo::xSdl::eReader& reader);

}  // namespace xScript
