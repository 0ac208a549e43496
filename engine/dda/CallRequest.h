#pragma once
// A call of a server's named function, as a script or the editor makes it: a request of kind
// 67852 with flags 0x800. The server's function section declares its functions in order; the
// first whose name matches (without regard to case) is answered 2 and its parameters get action 2
// with the arguments in order (a parameter past the last argument gets action 0). After Pop the
// handler packs the result into the request's context, which CallFunction hands back.
#include <string_view>
#include <vector>

#include "engine/dda/Value.h"

namespace xDda {

class eServer;

// True when the server answered the function; `result` then holds what it packed (empty for a
// function without result).
bool CallFunction(eServer& server, std::string_view name, const std::vector<eValue>& arguments, eValue* result = nullptr);

}  // namespace xDda
