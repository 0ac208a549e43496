/*
 * Passes a handler's declarations on to the request behind the current context, which decides the
 * answers; FunctionEx uses the context it is handed instead.
 */
#include "engine/dda/Declare.h"

#include "engine/dda/Context.h"

namespace xDda {

int Param(std::string_view name, const eType* type, const eValueInfo& info) {
    eContext* context = eContext::current;
    if (!context) return ACTION_NONE;
    if (!context->Request()) {
        // Resets the field too, so a handler that reads action sees the same answer as the return
        // value.
        context->action = ACTION_NONE;
        return ACTION_NONE;
    }
    return context->Request()->DeclareParam(*context, name, type, info);
}

int ParamDummy(bool) {
    // A listing request answers this with ACTION_GET, but the caller is told none, as there is no
    // value to give.
    Param({}, Type<void>());
    return ACTION_NONE;
}

bool SublevelBegin(std::string_view name) {
    eContext* context = eContext::current;
    return context && context->Request() && context->Request()->DeclareSublevel(name);
}

void SublevelEnd() {
    eContext* context = eContext::current;
    if (context && context->Request()) context->Request()->EndSublevel();
}

int FunctionEx(std::string_view name, const eType* result, eContext& context) {
    return context.Request() ? context.Request()->DeclareFunction(context, name, result) : FUNCTION_NONE;
}

}  // namespace xDda
