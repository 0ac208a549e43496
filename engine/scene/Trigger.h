#pragma once
// A mission trigger: a name, an on/off state, a "completed" flag, a condition (terms, all of which
// must hold) and an action (commands run in order). The trigger machine of "helper/triggers"
// (Triggers.h) fires a trigger that is on, not completed and not running when its condition
// holds: a stack then runs its commands, one step per quant, and when it ends the trigger is
// completed until it is turned on again (eTriggers::Turn) or On(false) clears the flag.
//
// Condition and action are trigger components, made by creators registered by name; the engine
// registers "script" for both (a term list compiled to "{expr <term> ...}", a command list
// compiled to the commands' calls in order). A quest system makes its own triggers from them.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/String.h"
#include "engine/dda/Server.h"
#include "engine/scene/ScriptItems.h"
#include "engine/script/Collection.h"
#include "engine/script/Stack.h"

namespace xHelper {

class eCompiler;

class eTrigger : public xDda::eServer {
public:
    // A part of a trigger: a data-definition server that compiles its items.
    class eComponentBase : public xDda::eServer {
    public:
        virtual xDda::eServer* Server() { return this; }
        // Writes the component's script text. False when an item cannot be compiled; `refused`
        // then names it.
        virtual bool Prepare(eCompiler& compiler, string& refused) = 0;
        // Forgets what a run left behind.
        virtual void Reset() {}
        // Offers the search to each item in order.
        virtual void Search(eSearch& search) = 0;
    };

    template <class T>
    class eComponent : public eComponentBase {
    public:
        struct Creator {
            string name;
            T* (*create)();
        };
        // A creator by name (a name already there keeps its creator).
        static void RegisterCreator(std::string_view name, T* (*create)()) {
            for (const Creator& c : Creators())
                if (c.name == name) return;
            Creators().push_back({string(name), create});
        }
        static std::unique_ptr<T> Create(std::string_view name) {
            for (const Creator& c : Creators())
                if (c.name == name) return std::unique_ptr<T>(c.create());
            return nullptr;
        }
        static std::vector<Creator>& Creators() {
            static std::vector<Creator> creators;
            return creators;
        }
    };

    // The engine's condition: terms, compiled to "{expr <term> <term> ...}" (true with none).
    // Its page holds the terms under "terms" (the form of ScriptItemIO.h).
    class eCondition : public eComponent<eCondition> {
    public:
        eTermList& Terms() { return m_terms; }
        const eTermList& Terms() const { return m_terms; }
        void DDA_Handle() override;
        bool Prepare(eCompiler& compiler, string& refused) override;
        void Search(eSearch& search) override;

    private:
        eTermList m_terms;
    };

    // The engine's action: commands, compiled to their calls in order. Its page holds the
    // commands under "commands".
    class eAction : public eComponent<eAction> {
    public:
        eCommandList& Commands() { return m_commands; }
        void DDA_Handle() override;
        bool Prepare(eCompiler& compiler, string& refused) override;
        void Search(eSearch& search) override;

    private:
        eCommandList m_commands;
    };

    explicit eTrigger(string name);
    ~eTrigger() override;

    const string& Name() const { return m_name; }
    string DDA_Name() const override { return m_name; }
    eCondition& Condition() { return *m_condition; }
    eAction& Action() { return *m_action; }

    bool IsOn() const { return m_on; }
    void SetOn(bool on) { m_on = on; }
    bool Completed() const { return m_completed; }
    // Sets the completed flag: On(false) lets a completed trigger fire once more.
    void On(bool completed) { m_completed = completed; }
    bool Running() const { return m_stack != nullptr; }
    const xScript::eStack* Stack() const { return m_stack.get(); }

    // Compiles condition and commands once (again after Recompile). False, after one error line
    // naming the trigger, when they cannot be compiled; such a trigger never fires.
    bool Compile();
    // The items changed: the next Compile compiles again (a running stack is stopped).
    void Recompile();
    // The compiled texts (after Compile): the condition's call and the commands' calls.
    const string& ConditionText() const { return m_conditionText; }
    const string& CommandsText() const { return m_commandsText; }

    // One visit of the trigger machine: a running stack takes its step; otherwise a trigger that is
    // on and not completed fires when its condition holds, and its stack takes its first step.
    void Quant();

    // The mission form: {off true} when off, {condition ...items...}, {commands ...items...}.
    void StoreMission(xIo::xSdl::eWriter& writer) const;
    void LoadMission(xIo::xSdl::eReader& reader);
    // The state form: {on b} {completed b} [{stack ...}].
    void StoreState(xIo::xSdl::eWriter& writer) const;
    void LoadState(xIo::xSdl::eReader& reader);

private:
    void Finish();

    string m_name;
    bool m_on = true;
    bool m_completed = false;
    std::unique_ptr<eCondition> m_condition;
    std::unique_ptr<eAction> m_action;
    std::unique_ptr<xScript::eCollection> m_compiled;
    xScript::eAtom* m_conditionAtom = nullptr;
    std::vector<xScript::eAtom*> m_code;
    string m_conditionText, m_commandsText;
    enum class eCompiled { No, Yes, Broken } m_state = eCompiled::No;
    std::unique_ptr<xScript::eStack> m_stack;
};

// Registers the engine's "script" condition and action creators (xScene::RegisterScene).
void RegisterTriggerComponents();

}  // namespace xHelper
