/*
 * Turns a trigger's condition terms and commands into script text, compiles that on first need and
 * runs it. Quant drives this: with no stack it evaluates the condition, and once that holds it
 * creates a stack over the commands and steps it once per call until it ends, which completes the
 * trigger. The mission form stores the items themselves, while the state form stores progress: the
 * switch, completion, the stack and the condition's data. LoadMission discards compiled code and
 * progress, so a saved state has to be loaded after it.
 */
#include "engine/scene/Trigger.h"

#include <exception>

#include "engine/core/ConsoleWriter.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/ScriptCompiler.h"
#include "engine/scene/ScriptItemIO.h"
#include "engine/script/AtomTreeData.h"
#include "engine/script/Base.h"
#include "engine/script/Evaluate.h"

namespace xHelper {

namespace {
void Error(const string& text) { xConsole::eWriter(xConsole::MODE_ERROR) << text << xConsole::endl; }

// Stops at the first item the compiler refuses and leaves its name in `refused` for the error
// message. Items turned off are skipped before they are stored, so their texts cannot make the
// compile fail.
template <class List>
bool PrepareItems(List& list, eCompiler& compiler, string& refused, const char* between) {
    for (int i = 0; i < list.Count(); ++i) {
        if (!list.Item_Turn(i)) continue;
        compiler << between;
        list.Item(i)->Store(compiler);
        if (compiler.Refused()) {
            refused = list.Item_Name(i);
            return false;
        }
    }
    return true;
}
}  // namespace

// Puts all terms into one expr block: two turned-on terms A and B give "{expr A B}", and with
// every term off the text is "{expr}".
bool eTrigger::eCondition::Prepare(eCompiler& compiler, string& refused) {
    compiler << "{expr";
    const bool ok = PrepareItems(m_terms, compiler, refused, " ");
    compiler << "}";
    return ok;
}

void eTrigger::eCondition::DDA_Handle() { SublevelScriptItems("terms", m_terms); }

void eTrigger::eAction::DDA_Handle() { SublevelScriptItems("commands", m_commands); }

// Unlike Prepare, the search also visits items that are turned off.
void eTrigger::eCondition::Search(eSearch& search) {
    for (int i = 0; i < m_terms.Count(); ++i) m_terms.Item(i)->Search(search);
}

bool eTrigger::eAction::Prepare(eCompiler& compiler, string& refused) {
    return PrepareItems(m_commands, compiler, refused, "");
}

void eTrigger::eAction::Search(eSearch& search) {
    for (int i = 0; i < m_commands.Count(); ++i) m_commands.Item(i)->Search(search);
}

eTrigger::eTrigger(string name)
    : m_name(std::move(name)), m_condition(eCondition::Create("script")), m_action(eAction::Create("script")) {
    // Without the registration the engine's own components still serve.
    if (!m_condition) m_condition = std::make_unique<eCondition>();
    if (!m_action) m_action = std::make_unique<eAction>();
}

// The stack runs atoms of the compiled collection, so it goes first, whatever order the members
// are declared in.
eTrigger::~eTrigger() { m_stack.reset(); }

// Compiles at most once until Recompile: later calls return the remembered outcome.
bool eTrigger::Compile() {
    if (m_state != eCompiled::No) return m_state == eCompiled::Yes;
    // Set before any work, so every early exit leaves the trigger Broken and Quant does not repeat
    // the same error on each call.
    m_state = eCompiled::Broken;
    eCompiler condition, commands;
    string refused;
    if (!m_condition->Prepare(condition, refused) || !m_action->Prepare(commands, refused)) {
        Error("trigger \"" + m_name + "\": the item \"" + refused + "\" holds a text with '\"' or '}' and cannot be compiled");
        return false;
    }
    m_conditionText = condition.Text();
    m_commandsText = commands.Text();
    auto compiled = std::make_unique<xScript::eCollection>(xScript::StaticBase());
    try {
        const std::vector<xScript::eAtom*> test = compiled->Compile(m_conditionText, "trigger \"" + m_name + "\" condition");
        m_code = compiled->Compile(m_commandsText, "trigger \"" + m_name + "\" commands");
        m_conditionAtom = test.size() == 1 ? test.front() : nullptr;
    } catch (const xIo::xSdl::EFormat& error) {
        Error(error.what());
        m_code.clear();
        return false;
    }
    // Kept only once both texts have compiled; m_code and m_conditionAtom hold plain pointers to
    // atoms this collection made.
    m_compiled = std::move(compiled);
    m_state = eCompiled::Yes;
    return true;
}

// Drops the users of the atoms before the collection itself, and lets the next Compile start
// afresh. m_completed stays, so a completed trigger does not run again through this alone.
void eTrigger::Recompile() {
    m_stack.reset();
    m_code.clear();
    m_conditionAtom = nullptr;
    m_compiled.reset();
    m_state = eCompiled::No;
}

// Ends the run for good: m_completed keeps Quant from testing the condition again until a load
// changes it.
void eTrigger::Finish() {
    m_stack.reset();
    m_completed = true;
    m_condition->Reset();
    m_action->Reset();
}

void eTrigger::Quant() {
    try {
        // A running stack is stepped before m_on is looked at, so switching the trigger off does
        // not halt commands already begun.
        if (m_stack) {
            if (!m_stack->Step()) Finish();
            return;
        }
        if (!m_on || m_completed || !Compile()) return;
        xDda::eValue value;
        xScript::Evaluate(*m_conditionAtom, value);
        bool holds = false;
        // A value that cannot be read as a bool counts as a condition that does not hold.
        if (!value.Get(holds) || !holds) return;
        m_stack = xScript::eStack::Create();
        m_stack->SetCode(m_code);
        // The first step is taken in the same call that found the condition true, so commands done
        // in one step finish at once.
        if (!m_stack->Step()) Finish();
    } catch (const std::exception& error) {
        Error("trigger \"" + m_name + "\" failed: " + error.what());
        // A failure also completes the trigger; otherwise the same exception could return on every
        // call.
        Finish();
    }
}

void eTrigger::StoreMission(xIo::xSdl::eWriter& writer) const {
    // Written only for a trigger that is off, since LoadMission assumes on when the item is
    // absent.
    if (!m_on) writer["off"] << true << xIo::xSdl::endl;
    writer.begb("condition");
    StoreScriptItems(m_condition->Terms(), writer);
    writer.endbl();
    writer.begb("commands");
    StoreScriptItems(m_action->Commands(), writer);
    writer.endbl();
}

// Resets to on and not completed before reading, so nothing of the earlier run survives; a stored
// "off" of true then makes m_on false.
void eTrigger::LoadMission(xIo::xSdl::eReader& reader) {
    Recompile();
    m_on = true;
    m_completed = false;
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN) reader.Fail("trigger \"" + m_name + "\": named items expected");
        const std::string item = reader.EnterBlock();
        if (item == "off") {
            bool off = false;
            reader >> off;
            m_on = !off;
        } else if (item == "condition") {
            LoadScriptItems(m_condition->Terms(), reader);
        } else if (item == "commands") {
            LoadScriptItems(m_action->Commands(), reader);
        } else {
            reader.Fail("trigger \"" + m_name + "\": unknown item \"" + item + "\"");
        }
        reader.endb();
    }
}

void eTrigger::StoreState(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    writer["on"] << m_on << endl;
    writer["completed"] << m_completed << endl;
    if (m_stack) {
        writer.begb("stack");
        m_stack->Store(writer);
        writer.endbl();
    }
    // What the condition's atoms keep between evaluations (a days counter's count), once it has
    // been compiled: {condition {data <n> ...}} (AtomTreeData.h).
    if (m_conditionAtom) xScript::StoreAtomTreeData(*m_conditionAtom, writer, "condition");
}

// Items may come in any order. A missing "on" or "completed" leaves the present value, while a
// missing "stack" means no commands are running.
void eTrigger::LoadState(xIo::xSdl::eReader& reader) {
    m_stack.reset();
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN) reader.Fail("trigger \"" + m_name + "\": named items expected");
        const std::string item = reader.EnterBlock();
        if (item == "on") {
            reader >> m_on;
        } else if (item == "completed") {
            reader >> m_completed;
        } else if (item == "stack") {
            // The saved stack needs its code in place before it is read, so the trigger compiles
            // here even when it is off.
            if (!Compile()) reader.Fail("trigger \"" + m_name + "\" has a saved stack but does not compile");
            auto stack = xScript::eStack::Create();
            stack->SetCode(m_code);
            stack->Load(reader);
            m_stack = std::move(stack);
        } else if (item == "condition") {
            if (!Compile() || !m_conditionAtom) reader.Fail("trigger \"" + m_name + "\" has a saved condition but does not compile");
            xScript::LoadAtomTreeData(*m_conditionAtom, reader);
        } else {
            reader.Fail("trigger \"" + m_name + "\": unknown item \"" + item + "\"");
        }
        reader.endb();
    }
}

// Registers under the name the constructor asks for; a trigger built before this call keeps its
// fallback components.
void RegisterTriggerComponents() {
    eTrigger::eCondition::RegisterCreator("script", [] { return new eTrigger::eCondition; });
    eTrigger::eAction::RegisterCreator("script", [] { return new eTrigger::eAction; });
}

}  // namespace xHelper
