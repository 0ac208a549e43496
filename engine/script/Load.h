#pragma once
// Compiling script text into atoms. The text is read by the structured-data reader: a call is a
// block whose first element is the atom's name, followed by its arguments; an argument is a
// literal or a nested call.
//
//     {ST_Building_Exist "castle" 2}   {zqMoveCamera 1.0 2.0 0.0}   {! {expr {a 1} {b}}}
//
// Literals are typed as written: a number without point or exponent is an int ("2", "-3",
// "0x1f"), one with them a float ("2.0", "1e3", "-inf"), a quoted text or a bare word a string
// (a bare word keeps its case). Console text (eLiterals::Console) reads the bare words true and
// false, in lower case, as bools; quoted they stay strings. Every error - an unknown name, a missing or surplus argument, a
// bad literal, calls nested deeper than MAX_NESTING - throws xIo::xSdl::EFormat naming the text,
// the line and the column; nothing compiled so far leaks.
#include <memory>

#include "engine/script/Atom.h"

namespace xIo::xSdl {
class eReader;
}

namespace xScript {

class eBase;

// The deepest nesting of braced calls the loader compiles ("{a {b 1}}" is 2). Compiling,
// evaluating and freeing an atom recurse into its arguments, so this bound is what keeps any
// script or console line within the stack; real scripts stay far below it.
constexpr int MAX_NESTING = 256;

// How bare words are read: as strings (script text), or true and false as bools (console text).
enum class eLiterals { Script, Console };

// Reads the next argument of the atom being loaded: a literal atom or a compiled nested call.
// Names are looked up in the base of the compilation in progress (LoadCall), else in StaticBase().
std::unique_ptr<eAtom> LoadValue(xIo::xSdl::eReader& reader);

// Compiles one braced call "{name args...}" with names looked up in `base` (Base.h tells the
// order of the lookup). The reader stands on the "{" and ends after the "}". Nested calls read
// their literals as the outer call does.
std::unique_ptr<eAtom> LoadCall(xIo::xSdl::eReader& reader, const eBase& base, eLiterals literals = eLiterals::Script);

}  // namespace xScript
