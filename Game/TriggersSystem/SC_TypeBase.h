#pragma once
// One variant of a mission-script item: the parameter set of one value of the item's "type"
// selector. The item shows, compiles and describes only the selected variant; the others keep
// their values.
#include "engine/core/String.h"
#include "engine/scene/ScriptCompiler.h"

namespace Game::TriggerSystem {

class SC_TypeBase {
public:
    virtual ~SC_TypeBase() = default;
    // Shows the parameters on the item's page (and loads and stores them).
    virtual void HandleParams() = 0;
    // Writes the variant's script text.
    virtual void Store(xHelper::eCompiler& compiler) = 0;
    // The tree label; empty by default.
    virtual void Describe(string&) {}
    // Drops values that no longer exist, with a warning; nothing by default.
    virtual void Validate() {}
};

// The usual variant: "{" Atom, the parameter list's arguments, "}".
template <const char* Atom, class Params>
class SC_Variant : public SC_TypeBase, public Params {
public:
    void HandleParams() override { Params::HandleDDA(); }
    void Store(xHelper::eCompiler& compiler) override {
        compiler << "{" << Atom;
        Params::StoreParams(compiler);
        compiler << "}";
    }
};

}  // namespace Game::TriggerSystem
