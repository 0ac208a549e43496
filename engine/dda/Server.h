#pragma once
// A data-definition server: an object that editor pages, stored data and script calls reach
// through one handler. DDA_Handle declares the object's parameters, sub-levels and functions in
// order (xDda::Param, SublevelBegin, FunctionEx, in engine/dda/Declare.h) and answers what the
// current context asks (engine/dda/Context.h). The same handler serves every request kind; the
// request says which (engine/dda/Request.h).
#include "engine/core/String.h"

namespace xDda {

class eServer {
public:
    virtual ~eServer() = default;

    // The page's name (tree label source). The engine's default is empty.
    virtual string DDA_Name() const { return {}; }
    // The engine's default page declares nothing; overrides usually call it first.
    virtual void DDA_Handle() {}
    // The tree label; the engine's default is DDA_Name().
    virtual string DDA_Export() const { return DDA_Name(); }
};

}  // namespace xDda
