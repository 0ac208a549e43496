#pragma once
// The declarations a DDA_Handle makes, in page order, into the current context (eContext::current).
//
//     void Shop::DDA_Handle() {
//         xDda::eServer::DDA_Handle();
//         if (xDda::Param("Cost", xDda::Type<float>()) == xDda::ACTION_GET) ...;
//         if (xDda::SublevelBegin("Per day")) { ...; xDda::SublevelEnd(); }
//         if (context closed for the function section) {
//             xDda::eContext ctx(nullptr, true);
//             if (xDda::FunctionEx("Reset", xDda::Type<void>(), ctx)) { ...params...; xDda::eContext::Pop(); ... }
//         }
//     }
//
// Outside a request (no current context) every declaration answers "nothing to do".
#include <string_view>

#include "engine/dda/Type.h"
#include "engine/dda/ValueInfo.h"

namespace xDda {

class eContext;

// Declares a parameter; answers the action (0 none, 1 give the value, 2 take a new value), also
// left in the current context's `action`.
int Param(std::string_view name, const eType* type, const eValueInfo& info = eValueInfo::ZERO);
// A placeholder parameter: listed on editor pages, never stored nor loaded. Answers 0.
int ParamDummy(bool visible = true);
// Opens a sub-page; answers whether it opened (in load and store requests every sub-level opens
// and is a named block of the stored data). Close an opened one with SublevelEnd.
bool SublevelBegin(std::string_view name);
void SublevelEnd();
// Declares a function in `context` (a new context made current by the caller). Answers 0 when the
// request does not want it, 1 when its parameters are to be declared (an editor page lists it),
// 2 when it is being called: its parameters then get action 2 with the call's arguments in order.
int FunctionEx(std::string_view name, const eType* result, eContext& context);

}  // namespace xDda
