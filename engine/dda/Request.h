#pragma once
// A request to a data-definition server, and the values the engine gives its kind, flags and
// actions. The stand-in issues these (engine/README.md, "engine/dda"):
//
//   editor page, show values   kind 0,  flags 0x800             action 1 for each parameter
//   editor page, value edited  kind 0,  flags 0x800 | 0x20000   action 2 for the edited one
//   export as text             kind 0,  flags 0x40000           action 1, text into the target
//   load of stored data        kind 48, flags 0x10000           action 2, value from the reader
//   check of stored data       kind 48, flags 0x10000 | 0x80000 action 2, value read into a copy
//   store of stored data       kind 64, flags 0x10000           action 1, value to the writer
//   function call              kind 67852, flags 0x800          the called function's parameters
//                                                               get action 2 with the arguments
//
// Run() calls the server's DDA_Handle with a new current context that holds the request; each
// declaration of the handler (Param, SublevelBegin, FunctionEx, ...) reaches the request, whose
// hooks decide the action. A concrete request overrides the hooks; ShowPage, EditValue,
// CallFunction and xService::Load/Store are the ones the stand-in makes.
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/String.h"
#include "engine/dda/Path.h"
#include "engine/dda/Type.h"
#include "engine/dda/ValueInfo.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace xDda {

class eContext;
class eServer;

enum : int { REQUEST_PAGE = 0, REQUEST_LOAD = 48, REQUEST_STORE = 64, REQUEST_CALL = 67852 };
enum : std::uint32_t {
    FLAG_FUNCTIONS = 0x800,    // the function section follows the parameters (unless FLAG_STORED)
    FLAG_STORED = 0x10000,     // stored data is read or written
    FLAG_PACK_BACK = 0x20000,  // pack the value back after reading it
    FLAG_EXPORT = 0x40000,     // write the value's text form into the export target
    FLAG_CHECK = 0x80000,      // a load that reads every value into a copy and takes none
};
enum : int { ACTION_NONE = 0, ACTION_GET = 1, ACTION_SET = 2 };
// FunctionEx answers: not offered, declared (list its parameters), called.
enum : int { FUNCTION_NONE = 0, FUNCTION_DECLARED = 1, FUNCTION_CALLED = 2 };

class eRequest {
public:
    eRequest(int kind, std::uint32_t flags) : m_kind(kind), m_flags(flags) {}
    virtual ~eRequest() = default;
    eRequest(const eRequest&) = delete;
    eRequest& operator=(const eRequest&) = delete;

    int Kind() const { return m_kind; }
    std::uint32_t Flags() const { return m_flags; }
    bool Has(std::uint32_t flag) const { return (m_flags & flag) != 0; }
    xIo::xSdl::eReader* Reader() const { return m_reader; }
    xIo::xSdl::eWriter* Writer() const { return m_writer; }

    // Runs server.DDA_Handle() with this request in a new current context. Exceptions of the
    // handler (a malformed stored value, say) pass through; the contexts are left as they were.
    void Run(eServer& server);

    // The sub-levels open where the handler stands.
    const ePath& Sublevels() const { return m_sublevels; }

    // --- what the declarations call (engine/dda/Declare.h, engine/dda/Context.h) ------------------
    int DeclareParam(eContext& context, std::string_view name, const eType* type, const eValueInfo& info);
    bool DeclareSublevel(std::string_view name);
    void EndSublevel();
    int DeclareFunction(eContext& context, std::string_view name, const eType* result);
    void PrepareIO(eContext& context) { OnPrepareIO(context); }
    // A context is closed, popped or destroyed: its parameter (or function) is complete.
    void ContextLeaving(eContext& context);

protected:
    // A page parameter declared as `name` at `path` (its last step is the parameter); answers the action.
    virtual int OnParam(eContext&, std::string_view, const ePath&, const eType*, const eValueInfo&) { return ACTION_NONE; }
    // The number-th parameter of the function being declared or called; answers the action.
    virtual int OnFunctionParam(eContext&, std::string_view, const eType*, int) { return ACTION_NONE; }
    // The parameter declared last is complete: the handler has answered it.
    virtual void OnParamDone(eContext&) {}
    // Answers whether the sub-level at `path` opens.
    virtual bool OnSublevelBegin(const ePath&) { return true; }
    virtual void OnSublevelEnd() {}
    // Answers FUNCTION_NONE, FUNCTION_DECLARED or FUNCTION_CALLED.
    virtual int OnFunction(std::string_view, const eType*) { return FUNCTION_NONE; }
    virtual void OnPrepareIO(eContext&) {}
    // The handler has returned; `root` is the context the request ran in (a call's result is its value).
    virtual void OnRunDone(eContext&) {}

    xIo::xSdl::eReader* m_reader = nullptr;
    xIo::xSdl::eWriter* m_writer = nullptr;

private:
    ePath StepPath(std::string_view name);
    void FinishPending();

    int m_kind;
    std::uint32_t m_flags;
    eContext* m_pending = nullptr;   // the context of the parameter declared last
    eContext* m_function = nullptr;  // the context of the function being declared or called
    int m_functionParams = 0;
    ePath m_sublevels;
    std::vector<std::map<string, int>> m_counts;  // per open level: declarations seen per name
};

}  // namespace xDda
