#pragma once
// The editor page of a server, headless: what the data-definition editor asks of it.
//
//   ShowPage    kind 0, flags 0x800: every parameter with action 1; the rows carry the values the
//               handler packed; the function section follows and its functions are listed
//               (declared with answer 1, never called).
//   ExportPage  kind 0, flags 0x40000: every parameter with action 1 and an export target; the
//               rows carry the text forms.
//   EditValue   kind 0, flags 0x800 | 0x20000: action 2 for the parameter at `path`, with the new
//               value; false when no parameter there takes it (none, or read-only).
#include <vector>

#include "engine/core/String.h"
#include "engine/dda/Path.h"
#include "engine/dda/Request.h"
#include "engine/dda/Type.h"
#include "engine/dda/Value.h"
#include "engine/dda/ValueInfo.h"

namespace xDda {

class eServer;

struct ePageRow {
    ePath path;  // sub-levels and the parameter
    string name;  // as declared
    const eType* type = nullptr;
    eValueInfo info;
    eValue value;  // what the handler packed for action 1
    string text;   // ExportPage: the text form
};

struct ePageFunction {
    struct eParam {
        string name;
        const eType* type = nullptr;
    };
    string name;
    const eType* result = nullptr;
    std::vector<eParam> params;
};

struct ePage {
    std::vector<ePageRow> rows;
    std::vector<ePageFunction> functions;
    // The row at `path`, or null.
    const ePageRow* Find(const ePath& path) const;
};

ePage ShowPage(eServer& server);
ePage ExportPage(eServer& server);
// `accepted` receives the context's value after the handler took the new one (packed back
// under flag 0x20000).
bool EditValue(eServer& server, const ePath& path, const eValue& value, eValue* accepted = nullptr);

}  // namespace xDda
