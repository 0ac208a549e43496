#pragma once
// A term whose one set of parameters is its page: the helper shows the parameters, the tree label
// is the set's Describe and the item compiles the set's atom call.
//
//     class ST_TagsCount : public SC_ParamsItem<ST_TagsCountParams> { ... };
#include "Game/TriggersSystem/SC_Item.h"
#include "engine/scene/ScriptItems.h"

namespace Game::TriggerSystem {

template <class Params, class Base = xHelper::eScriptTerm>
class SC_ParamsItem : public SC_Item<Base> {
public:
    Params& Variant() { return m_params; }
    string DDA_Export() const override {
        string label;
        const_cast<Params&>(m_params).Describe(label);
        return label;
    }
    void Store(xHelper::eCompiler& compiler) override { m_params.Store(compiler); }

protected:
    void HandleFields() override { m_params.HandleParams(); }

private:
    Params m_params;
};

}  // namespace Game::TriggerSystem
