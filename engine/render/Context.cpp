/*
 * Holds an ordered list of operations and walks it once per Render, logging each one that is
 * switched on and running its object. A static stack of context pointers tells code called from an
 * operation which context is current. Push and Pop must be paired around such work, as Render
 * does.
 */
#include "engine/render/Context.h"

#include <algorithm>

#include "engine/render/DrawLog.h"
#include "engine/render/Operation.h"
#include "engine/render/OperationDescription.h"
#include "engine/render/Target.h"

namespace xRender {

namespace {
std::vector<eContext*>& Stack() {
    static std::vector<eContext*> stack;
    return stack;
}
}  // namespace

eContext::eContext(std::string name) : m_name(std::move(name)) {}

eContext::~eContext() {
    auto& stack = Stack();
    // Removes each occurrence, since a context can be on the stack more than once and Current must
    // not return a destroyed one.
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

void eContext::AddDefaults() {
    for (const eOperationId& id : DefaultOperations()) Add(id);
}

bool eContext::Add(const eOperationId& operation, const eOperationId& reference) {
    if (operation.None() || Has(operation)) return false;
    auto entry = std::make_unique<eEntry>();
    entry->id = operation;
    // An operation without a description still gets an entry with a null object: Render logs it
    // but has nothing to run.
    if (eOperationDescription* description = FindOperation(operation.Name())) {
        entry->object.reset(description->Create());
        if (entry->object) {
            entry->object->Description(description);
            entry->object->Restore();
        }
        entry->cantDisable = description->HasOption(OPF_CANT_DISABLE);
    }
    const int at = reference.None() ? -1 : IndexOf(reference);
    if (at < 0) {
        m_entries.push_back(std::move(entry));
    } else {
        // Inserting at the reference's index moves the reference back by one: with clear, a, b,
        // adding x before b (index 2) gives clear, a, x, b.
        m_entries.insert(m_entries.begin() + at, std::move(entry));
    }
    return true;
}

bool eContext::Remove(const eOperationId& operation) {
    const int at = IndexOf(operation);
    if (at < 0) return false;
    m_entries.erase(m_entries.begin() + at);
    return true;
}

void eContext::Clear() { m_entries.clear(); }

eContext::eEntry* eContext::Find(const eOperationId& operation) {
    const int at = IndexOf(operation);
    return at < 0 ? nullptr : m_entries[static_cast<size_t>(at)].get();
}

const eContext::eEntry* eContext::Find(const eOperationId& operation) const {
    const int at = IndexOf(operation);
    return at < 0 ? nullptr : m_entries[static_cast<size_t>(at)].get();
}

int eContext::IndexOf(const eOperationId& operation) const {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i]->id == operation) return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::string> eContext::Operations() const {
    std::vector<std::string> names;
    names.reserve(m_entries.size());
    for (const auto& entry : m_entries) names.push_back(entry->id.Name());
    return names;
}

bool eContext::SwitchOff(const eOperationId& operation, bool off) {
    eEntry* entry = Find(operation);
    if (!entry) return false;
    // Only switching off is refused; switching on succeeds for an operation that cannot be
    // disabled.
    if (off && entry->cantDisable) return false;
    entry->switchedOff = off;
    return true;
}

void eContext::SetTarget(eSurface* colour, eSurface* depth) {
    m_target = colour;
    // Depth is dropped when there is no colour surface, so a depth surface is never held without a
    // target.
    m_depth = colour ? depth : nullptr;
}

bool eContext::SwitchedOff(const eOperationId& operation) const {
    const eEntry* entry = Find(operation);
    return entry && entry->switchedOff;
}

void eContext::Render() {
    // If an operation renders another context, that one is current until its own Pop, then this
    // one is again.
    Push(this);
    ++m_frames;
    eDrawLog& log = eDrawLog::Get();
    log.Add("context " + m_name);
    if (m_target) log.Add(DescribeTargetRender(*this));
    static const eOperationId clear("clear");
    // An operation's object may add or remove operations; walk by index over what is there.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        eEntry& entry = *m_entries[i];
        if (entry.switchedOff) continue;
        log.Add("op " + entry.id.Name());
        // The surfaces are filled before the operation's own object runs, so it finds them already
        // cleared. Without a target the operation is only logged and its object run.
        if (entry.id == clear && m_target) {
            m_target->Fill(m_clearColor);
            if (m_depth) m_depth->Fill(eTarget::FAR_DEPTH);
        }
        if (entry.object) entry.object->Process();
    }
    Pop();
}

eContext* eContext::Current() { return Stack().empty() ? nullptr : Stack().back(); }

void eContext::Push(eContext* context) {
    // A null context adds nothing, so it must not be matched by a Pop, which would remove the
    // context beneath.
    if (context) Stack().push_back(context);
}

void eContext::Pop() {
    if (!Stack().empty()) Stack().pop_back();
}

}  // namespace xRender
