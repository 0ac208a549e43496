#pragma once
// The context a data-definition handler answers in. While a request runs a server's DDA_Handle,
// eContext::current is the context of the request; each xDda::Param sets its `action` (what the
// engine wants of that parameter), clears its `value` and records its value info:
//
//   action 1  the engine wants the value: pack it into `value` (store requests: write it with
//             xDda::Store to Writer(); export requests: also its text into *exportTarget)
//   action 2  the engine gives a new value: unpack `value` (load requests: xDda::Load from Reader())
//
// A function is declared in a context of its own: `xDda::eContext ctx(nullptr, true)` (no request
// of its own: it serves the current one; true: it becomes current), then xDda::FunctionEx. After
// the function's parameters, eContext::Pop() makes the context below current again; its Kind()
// is 67852 when the function is being called, and the result is packed into its value.
// A context leaves the stack when popped or destroyed, whichever comes first.
#include <cstdint>

#include "engine/core/String.h"
#include "engine/dda/Request.h"
#include "engine/dda/Value.h"
#include "engine/dda/ValueInfo.h"

namespace xDda {

class eContext {
public:
    static eContext* current;

    // request null: the request of the current context, if any.
    explicit eContext(eRequest* request = nullptr, bool makeCurrent = true);
    ~eContext();
    eContext(const eContext&) = delete;
    eContext& operator=(const eContext&) = delete;

    // Fields of the parameter declared last in this context.
    int action = ACTION_NONE;
    eValue value;
    eValueInfo info;
    string* exportTarget = nullptr;  // where export requests want the text form (null otherwise)

    eRequest* Request() const { return m_request; }
    // The request's kind and flags; 0 without a request.
    int Kind() const { return m_request ? m_request->Kind() : 0; }
    std::uint32_t Flags() const { return m_request ? m_request->Flags() : 0; }
    bool Has(std::uint32_t flag) const { return (Flags() & flag) != 0; }
    // The request reads stored data (its reader is Reader()) or writes it (Writer()).
    bool RequireLoad() const;
    bool RequireStore() const;
    // The load only checks the stored data (0x80000): each value is read into a copy, none taken.
    bool Checking() const { return RequireLoad() && Has(FLAG_CHECK); }
    xIo::xSdl::eReader* Reader() const { return m_request ? m_request->Reader() : nullptr; }
    xIo::xSdl::eWriter* Writer() const { return m_request ? m_request->Writer() : nullptr; }

    // Readies the reader or writer for the parameter declared last. The stand-in positions them
    // when the parameter is declared, so handlers that call it and handlers that do not agree.
    void PrepareIO();
    // Ends the context's parameter list: the parameters that follow (of the function section)
    // are not page parameters.
    void Close();
    bool Closed() const { return m_closed; }

    // Takes the current context off the stack; the one below becomes current.
    static void Pop();

    eContext* Previous() const { return m_previous; }
    bool OnStack() const { return m_onStack; }

private:
    void Leave();

    eRequest* m_request;
    eContext* m_previous = nullptr;
    bool m_onStack = false;
    bool m_closed = false;
};

}  // namespace xDda
