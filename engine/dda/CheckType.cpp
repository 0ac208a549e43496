/*
 * Keeps a stack of brackets in which Mismatch marks only the innermost, so an outer bracket does
 * not learn of a mismatch inside a nested one. The mark goes with its bracket: ask IsError before
 * ErrorActionPop.
 */
#include "engine/dda/CheckType.h"

#include <vector>

#include "engine/core/Debug.h"

namespace xDda::xCheckType {

namespace {

struct eBracket {
    int action;
    bool error;
};

// The engine's values are used on the main thread only.
std::vector<eBracket>& Brackets() {
    static std::vector<eBracket> brackets;
    return brackets;
}

}  // namespace

void ErrorActionPush(int action) { Brackets().push_back({action, false}); }

void ErrorActionPop() {
    if (!Brackets().empty()) Brackets().pop_back();
}

bool IsError() { return !Brackets().empty() && Brackets().back().error; }

void Mismatch(const eType* have, const eType* want) {
    auto& brackets = Brackets();
    if (!brackets.empty()) brackets.back().error = true;
    // The empty test comes first, since back() needs an element; a REPORT bracket is both marked
    // and reported.
    if (brackets.empty() || brackets.back().action != REMEMBER)
        xDebug::Error("xDda", 0, format("type of value is wrong <%1%> (req <%2%>)", Typename(have), Typename(want)));
}

}  // namespace xDda::xCheckType
