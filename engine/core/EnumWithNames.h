#pragma once
// Name tables of enumerations: an array of {text, value} pairs closed by a pair whose text is
// null, kept in the program and made known for its enum type while the owning area registers:
//
//     static const xEnumWithNames::ePair kModes[] = {{"lock", 0}, {"unlock", 1}, {nullptr, 0}};
//     xEnumWithNames::eTable<SC_UnitHelthLockMode>::Set(kModes);
//
// Look-ups: the text of a value (the first pair with it; none gives ""), the value of a text
// (exact comparison; none gives -1), the value at a position and the position of a value (outside
// the table: -1). The editor lists the texts in stored order.
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/String.h"

namespace xEnumWithNames {

struct ePair {
    const char* text;
    int value;
};

// The pairs of a table in order (up to its closing pair; none for null).
std::vector<ePair> Pairs(const ePair* table);
const char* NameOf(const ePair* table, int value);
int ValueOf(const ePair* table, std::string_view text);
int ValueAt(const ePair* table, int position);
int PositionOf(const ePair* table, int value);
std::vector<string> Names(const ePair* table);

template <class T>
class eTable {
public:
    static void Set(const ePair* table) { Get() = table; }
    static const ePair*& Get() {
        static const ePair* table = nullptr;
        return table;
    }
    static const char* NameOf(int value) { return xEnumWithNames::NameOf(Get(), value); }
    static int ValueOf(std::string_view text) { return xEnumWithNames::ValueOf(Get(), text); }
    static int ValueAt(int position) { return xEnumWithNames::ValueAt(Get(), position); }
    static int PositionOf(int value) { return xEnumWithNames::PositionOf(Get(), value); }
    static std::vector<string> Names() { return xEnumWithNames::Names(Get()); }
};

}  // namespace xEnumWithNames
