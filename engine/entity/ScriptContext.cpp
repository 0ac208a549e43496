#include "engine/entity/ScriptContext.h"

namespace xEntity {

namespace {
eEntity* g_context = nullptr;
}

eEntity* ScriptContextEntity() { return g_context; }

eScriptContext::eScriptContext(eEntity* entity) : m_previous(g_context) { g_context = entity; }

eScriptContext::~eScriptContext() { g_context = m_previous; }

xScript::eBase& StaticBase() {
    static xScript::eBase* base = new xScript::eBase;  // atoms are compiled until the program's very end
    return *base;
}

}  // namespace xEntity
