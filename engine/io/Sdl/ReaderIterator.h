#pragma once
// What eReader::Walk hands to a visitor for each item of a block (and once before the first and
// once after the last): the loaders' LoadIt take one.
#include <string>

namespace xIo::xSdl {

class eReader;

struct eReaderIterator {
    enum eFlags : unsigned char {
        FIRST = 1,  // before the first item of the block; the reader stands on the first item
        LAST = 2,   // after the last item; the reader stands on the block's end
        NAMED = 8,  // a named item: the reader is inside it, after its name (Token); its values follow
    };

    eReader& reader;
    int item = 0;                 // number of the item in its block, from 0
    unsigned char flags = 0;      // eFlags; 0 for an unnamed value or unnamed block (the reader stands on it)
    unsigned char consumed = 0;   // set to 1 by whoever takes the item

    bool Named() const { return (flags & NAMED) != 0; }
    bool First() const { return (flags & FIRST) != 0; }
    bool Last() const { return (flags & LAST) != 0; }
    // The item's name, lower-case ("" for unnamed items).
    const std::string& Token() const;
};

}  // namespace xIo::xSdl
