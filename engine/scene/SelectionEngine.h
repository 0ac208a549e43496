#pragma once
// Selection engines: named ways of choosing entities that mission commands offer ("step_select").
// The game registers its engine classes in the engine registry, one node {name, factory} each:
//
//     static xHelper::xSelection::eEngine::eInfo info("step_select", &CreateStepSelect);
//     xHelper::xSelection::eEngine::Registry().Append(info);
//
// The base does nothing: Select adds no entity, the yes/no query answers true, its page declares
// nothing. xHelper::eSelector::StdEngines() is the set of names the editor offers by default; the
// game inserts its own while it registers.
#include <set>
#include <vector>

#include "engine/core/IntrusiveRegistrator.h"
#include "engine/core/String.h"
#include "engine/dda/Server.h"

namespace xEntity {
class eEntity;
}

namespace xHelper {

namespace xSelection {

class eEngine : public xDda::eServer, public eIR_Item<eEngine, const char*> {
public:
    using eInfo = eIntrusiveRegInfo<eEngine, const char*>;
    using eRegistry = eIntrusiveRegistrator<eInfo, eEngine>::eDef;
    static eRegistry& Registry() { return eRegistry::Get(); }

    string DDA_Name() const override { return IR_Name() ? IR_Name() : ""; }
    // Appends the entities the engine chooses; the second argument is not used.
    virtual void Select(std::vector<xEntity::eEntity*>&, void*) {}
    virtual bool Query() const { return true; }
};

// A new engine of the registered name (exact), or null.
eEngine* CreateEngine(std::string_view name);

}  // namespace xSelection

namespace eSelector {
std::set<string>& StdEngines();
}

}  // namespace xHelper
