#pragma once
// What "Update quest" and "Update trigger" share: a name picked from a list of the mission's
// names, and "enabled" ("on" 0, "off" 1). The tree label is the family's prefix, the name, " E: "
// and the state's name; the script text the family's opening (which ends in a blank), the name
// quoted, a blank and the state in decimal, "}". When the mission is checked (7000398) a name
// the mission lacks is reported.
#include "Game/TriggersSystem/ParamNames.h"
#include "Game/TriggersSystem/SC_Item.h"
#include "Game/Utility/TriggerParams.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/scene/ScriptItems.h"

namespace Game::TriggerSystem {

enum SC_SwitchState : int { SWITCH_ON = 0, SWITCH_OFF = 1 };

template <class NameParam>
class SC_SwitchCommand : public SC_Item<xHelper::eScriptCommand>, public eEventable {
public:
    static constexpr int EV_VALIDATE = 7000398;

    SC_SwitchCommand() { SetHandler(EV_VALIDATE, true); }

    string& Target() { return m_name.Value(); }
    int& State() { return m_state.Value(); }

    string DDA_Export() const override {
        return string(LabelPrefix()) + m_name.Value() + " E: " + xEnumWithNames::eTable<SC_SwitchState>::NameOf(m_state.Value());
    }
    void Store(xHelper::eCompiler& compiler) override {
        compiler << Opening();
        m_name.StoreParams(compiler);
        m_state.StoreParams(compiler);
        compiler << "}";
    }
    void HandleEvent(const eEvent& event) override {
        if (event.Id() == EV_VALIDATE) Validate(m_name.Value());
    }

protected:
    void HandleFields() override {
        m_name.HandleDDA();
        m_state.HandleDDA();
    }
    virtual const char* Opening() const = 0;
    virtual const char* LabelPrefix() const = 0;
    // Reports a name the mission lacks.
    virtual void Validate(const string& name) const = 0;

private:
    NameParam m_name;
    DDATemplatedParam<SC_SwitchState, ParamNameGenerated_Enabledname> m_state;
};

}  // namespace Game::TriggerSystem
