/*
 * Keeps the open contexts as a stack linked through m_previous, with current at its top, and tells
 * the request when one closes or leaves.
 */
#include "engine/dda/Context.h"

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xDda {

eContext* eContext::current = nullptr;

// The inherited request is read from current before this context takes its place there.
eContext::eContext(eRequest* request, bool makeCurrent)
    : m_request(request ? request : (current ? current->m_request : nullptr)) {
    if (makeCurrent) {
        m_previous = current;
        current = this;
        m_onStack = true;
    }
}

eContext::~eContext() {
    // A context popped earlier, or never made current, still notifies its request here, so
    // ContextLeaving can come more than once for one context.
    if (m_onStack) Leave();
    else if (m_request) m_request->ContextLeaving(*this);
}

bool eContext::RequireLoad() const { return m_request && m_request->Kind() == REQUEST_LOAD && m_request->Reader(); }

bool eContext::RequireStore() const { return m_request && m_request->Kind() == REQUEST_STORE && m_request->Writer(); }

void eContext::PrepareIO() {
    if (m_request) m_request->PrepareIO(*this);
}

void eContext::Close() {
    if (m_request) m_request->ContextLeaving(*this);
    m_closed = true;
}

void eContext::Pop() {
    if (current) current->Leave();
}

void eContext::Leave() {
    if (m_request) m_request->ContextLeaving(*this);
    // Normally the top of the stack; a context destroyed out of order is unlinked where it is.
    if (current == this) {
        current = m_previous;
    } else {
        // With C over B over A, destroying B links C to A and leaves current at C.
        for (eContext* c = current; c; c = c->m_previous)
            if (c->m_previous == this) {
                c->m_previous = m_previous;
                break;
            }
    }
    m_onStack = false;
}

}  // namespace xDda
