/*
 * Turns the declarations of a running handler into hook calls and keeps track of the open
 * sub-levels. DeclareParam returns an action that the handler carries out afterwards, so
 * OnParamDone waits until the next declaration, the end of a sub-level, the context's leaving or
 * the handler's return.
 */
#include "engine/dda/Request.h"

#include "engine/core/Debug.h"
#include "engine/dda/Context.h"
#include "engine/dda/Server.h"
#include "engine/dda/Text.h"

namespace xDda {

void eRequest::Run(eServer& server) {
    // An exception may have cut an earlier run short, so its state is dropped; the one count map
    // left is the top level's.
    m_sublevels.clear();
    m_counts.assign(1, {});
    m_pending = nullptr;
    m_function = nullptr;
    eContext root(this, true);
    server.DDA_Handle();
    FinishPending();
    OnRunDone(root);
}

ePath eRequest::StepPath(std::string_view name) {
    if (m_counts.empty()) m_counts.emplace_back();
    ePath path = m_sublevels;
    string key = LowerCase(name);
    // The first "guard" in a level gets 0, the second 1.
    const int index = m_counts.back()[key]++;
    path.push_back({std::move(key), index});
    return path;
}

void eRequest::FinishPending() {
    if (!m_pending) return;
    eContext* pending = m_pending;
    // Cleared before the hook runs, so a declaration made inside it cannot finish the same
    // parameter twice.
    m_pending = nullptr;
    OnParamDone(*pending);
}

int eRequest::DeclareParam(eContext& context, std::string_view name, const eType* type, const eValueInfo& info) {
    FinishPending();
    context.action = ACTION_NONE;
    context.value.Clear();
    context.info = info;
    context.exportTarget = nullptr;
    if (m_function) {
        context.action = OnFunctionParam(context, name, type, m_functionParams++);
    } else if (!context.Closed()) {
        // A closed context skips this: its action stays ACTION_NONE and the name uses up no
        // number.
        context.action = OnParam(context, name, StepPath(name), type, info);
    }
    m_pending = &context;
    return context.action;
}

bool eRequest::DeclareSublevel(std::string_view name) {
    FinishPending();
    if (m_function) return false;
    ePath path = StepPath(name);
    // A refused sub-level has used its number but pushed nothing, so EndSublevel would close the
    // level around it.
    if (!OnSublevelBegin(path)) return false;
    m_sublevels.push_back(path.back());
    m_counts.emplace_back();
    return true;
}

void eRequest::EndSublevel() {
    FinishPending();
    if (m_sublevels.empty()) {
        xDebug::Warning(0, "xDda", 0, "SublevelEnd without an open sub-level");
        return;
    }
    m_sublevels.pop_back();
    m_counts.pop_back();
    OnSublevelEnd();
}

int eRequest::DeclareFunction(eContext& context, std::string_view name, const eType* result) {
    FinishPending();
    if (m_function) return FUNCTION_NONE;  // functions do not nest
    const int answer = OnFunction(name, result);
    if (answer != FUNCTION_NONE) {
        m_function = &context;
        m_functionParams = 0;
    }
    return answer;
}

void eRequest::ContextLeaving(eContext& context) {
    if (m_pending == &context) FinishPending();
    if (m_function == &context) m_function = nullptr;
}

}  // namespace xDda
