/*
 * Provides both ends of a script's path: items that write themselves out as script text, and atoms
 * that load that text and run it. An item exchanges its fields in DDA_Handle and writes its
 * command through Store or OnStore; the command's name then picks the atom, which loads the
 * arguments and receives their values in Execute. The two sides meet only in the text, so names,
 * argument count and argument order must agree. RegisterTestItems has to run before items are made
 * by name or their text is loaded, and again after the script base is reset.
 */
#pragma once
// Mission-script items and atoms for the trigger tests:
//   "T term"   term       {properties {value n}}          -> {t_term n}        true when n != 0
//   "T text"   term       {properties {text s} {scale f}} -> {t_text "s" f}    true
//   "T all"    condition  sub-terms                       -> {t_all <term> ... }  all true
//   "T days"   command    {properties {days n}}           -> {t_days n}        waits for n events 7000178
//   "T fire"   command                                     -> {t_fire}          counts its runs
//   "T delete" command                                     -> {t_delete}        deletes every trigger
// "T days" keeps its count as per-stack data ({seen n}); every live count hears the event.
#include <set>

#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/dda/Declare.h"
#include "engine/dda/Exchange.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/ScriptCompiler.h"
#include "engine/scene/ScriptItems.h"
#include "engine/scene/Triggers.h"
#include "engine/script/Arguments.h"
#include "engine/script/Base.h"
#include "engine/script/Load.h"
#include "engine/script/Stack.h"

namespace TriggerTest {

constexpr int EV_DAY = 7000178;

// The registration node of an item class (made once).
template <class Item, class Base>
typename Base::eInfo& InfoOf(const char* name) {
    // There is one node for each pair of Item and Base, and the name counts only on the first
    // call. Every caller must therefore use the same pair: a different Base would make a second
    // node, which is not the one in the registry.
    static typename Base::eInfo info(name, [] { return static_cast<Base*>(new Item); });
    return info;
}

// The count runs on for the whole process and nothing here sets it back; the reference lets a test
// do so.
inline int& Fired() {
    static int fired = 0;
    return fired;
}

class TermItem : public xHelper::eScriptTerm {
public:
    const eInfo& IR_Info() const override { return InfoOf<TermItem, xHelper::eScriptTerm>("T term"); }
    void DDA_Handle() override {
        // SublevelEnd belongs inside the if, paired with a begin that succeeded. If the sublevel
        // does not open, value keeps its default of 1.
        if (xDda::SublevelBegin("properties")) {
            xDda::Exchange("value", value);
            xDda::SublevelEnd();
        }
    }
    void Store(xHelper::eCompiler& compiler) override {
        compiler << "{t_term";
        // StoreInt puts in the separating space itself: the default value comes out as "{t_term
        // 1}".
        compiler.StoreInt(value);
        compiler << "}";
    }
    int value = 1;
};

class TextItem : public xHelper::eScriptTerm {
public:
    const eInfo& IR_Info() const override { return InfoOf<TextItem, xHelper::eScriptTerm>("T text"); }
    void DDA_Handle() override {
        if (xDda::SublevelBegin("properties")) {
            xDda::Exchange("text", text);
            xDda::Exchange("scale", scale);
            xDda::SublevelEnd();
        }
    }
    void Store(xHelper::eCompiler& compiler) override {
        compiler << "{t_text";
        // The text goes before the scale because Atom_t_text reads them as args[0] and args[1].
        compiler.StoreQuoted(text);
        compiler.StoreFloat(scale);
        compiler << "}";
    }
    string text;
    float scale = 0.5f;
};

class AllItem : public xHelper::eScriptCondition {
public:
    // The node is made with eScriptTerm although the class derives from eScriptCondition, because
    // the item is appended to the term registry under that same pair.
    const eInfo& IR_Info() const override { return InfoOf<AllItem, xHelper::eScriptTerm>("T all"); }
    void Store(xHelper::eCompiler& compiler) override {
        compiler << "{t_all";
        // The inherited OnStore writes the sub-terms, which become the arguments of t_all.
        OnStore(compiler);
        compiler << "}";
    }
};

class DaysItem : public xHelper::eScriptCommand {
public:
    const eInfo& IR_Info() const override { return InfoOf<DaysItem, xHelper::eScriptCommand>("T days"); }
    // Must equal the name under which Atom_t_days is registered, or the exported command would not
    // find its atom.
    string CommandName() const override { return "t_days"; }
    void DDA_Handle() override {
        if (xDda::SublevelBegin("properties")) {
            xDda::Exchange("days", days);
            xDda::SublevelEnd();
        }
    }
    // Writes the argument only; unlike the terms above, a command leaves the braces and its name
    // to the base class.
    void OnStore(xHelper::eCompiler& compiler) override { compiler.StoreInt(days); }
    int days = 2;
};

class FireItem : public xHelper::eScriptCommand {
public:
    const eInfo& IR_Info() const override { return InfoOf<FireItem, xHelper::eScriptCommand>("T fire"); }
    string CommandName() const override { return "t_fire"; }
};

class DeleteItem : public xHelper::eScriptCommand {
public:
    const eInfo& IR_Info() const override { return InfoOf<DeleteItem, xHelper::eScriptCommand>("T delete"); }
    string CommandName() const override { return "t_delete"; }
};

class Atom_t_term : public xScript::eAtom {
public:
    // One argument is asked for here, and Execute relies on it by reading args[0] without looking
    // at the size.
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override {
        // The result is marked as an error first, so an argument that is not an integer leaves the
        // error standing. Otherwise any nonzero number, negative ones included, gives true.
        xScript::SetErr(result);
        int value = 0;
        if (!xScript::GetIntArgument(value, args[0], "")) return 0;
        result.Set(value != 0);
        return 0;
    }
};

class Atom_t_text : public xScript::eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override {
        xScript::SetErr(result);
        string text;
        float scale = 0;
        // The values are only checked for their type and then dropped; any text with any number
        // gives true.
        if (!xScript::GetStringArgument(text, args[0], "1") || !xScript::GetFloatArgument(scale, args[1], "2")) return 0;
        result.Set(true);
        return 0;
    }
};

class Atom_t_all : public xScript::eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override {
        while (!reader.End()) AddArgument(xScript::LoadValue(reader));
    }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override {
        bool all = true;
        for (const xDda::eValue& arg : args) {
            bool term = false;
            // An argument that cannot be read as a bool counts as false, as an error result from a
            // sub-term would if Get refuses it. With no arguments at all the answer stays true.
            all = all && arg.Get(term) && term;
        }
        result.Set(all);
        return 0;
    }
};

class Atom_t_days : public xScript::eAtom, public eEventable {
public:
    // The atom itself listens, once, and passes the event on to the counts of all stacks that are
    // running it.
    Atom_t_days() { SetHandler(EV_DAY, true); }
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override {
        int days = 0;
        if (!xScript::GetIntArgument(days, args[0], "")) return xScript::SetErr(result), 0;
        // data is the count DataCreate made for this stack. With days = 2 the counts 0 and 1
        // suspend and 2 lets the script go on; days of 0 or less never waits.
        if (*static_cast<int*>(data) < days) xScript::stack->Suspend(1);
        return 0;
    }
    void HandleEvent(const eEvent& event) override {
        if (event.Id() == EV_DAY)
            for (int* count : m_counts) ++*count;
    }
    void* DataCreate() override {
        int* count = new int(0);
        // The set only points at the count so that HandleEvent can reach it; the count lives until
        // DataDestroy.
        m_counts.insert(count);
        return count;
    }
    void DataDestroy(void* data) override {
        // Taken out of the set before it is freed, or the next day event would write to freed
        // memory.
        m_counts.erase(static_cast<int*>(data));
        delete static_cast<int*>(data);
    }
    void DataStore(xIo::xSdl::eWriter& writer, void* data) override {
        // DataLoad expects exactly this block, so the two must change together.
        writer["seen"] << *static_cast<int*>(data) << xIo::xSdl::endl;
    }
    void DataLoad(xIo::xSdl::eReader& reader, void* data) override {
        if (reader.PeekBlockName() != "seen") reader.Fail("{seen n} expected");
        reader.EnterBlock();
        // Reads into the count that is already in the set, so a restored wait goes on from its
        // saved number and still hears events.
        reader >> *static_cast<int*>(data);
        reader.endb();
    }
private:
    std::set<int*> m_counts;
};

// Deletes every trigger of the scene (none without one).
class Atom_t_delete : public xScript::eAtom {
public:
    int Execute(xDda::eValue&, std::span<const xDda::eValue>, void*) override {
        if (xHelper::eTriggers* triggers = xHelper::eTriggers::Get())
            while (triggers->Count() > 0) triggers->Delete(0);
        return 0;
    }
};

class Atom_t_fire : public xScript::eAtom {
public:
    int Execute(xDda::eValue&, std::span<const xDda::eValue>, void*) override {
        ++Fired();
        return 0;
    }
};

// The items in their registries (once per process) and the atoms on the script base.
inline void RegisterTestItems() {
    // The nodes are statics and the registries outlast a test, so a second call must not append
    // the same nodes again.
    static bool appended = false;
    if (!appended) {
        xHelper::eScriptTerm::Registry().Append(InfoOf<TermItem, xHelper::eScriptTerm>("T term"));
        xHelper::eScriptTerm::Registry().Append(InfoOf<TextItem, xHelper::eScriptTerm>("T text"));
        xHelper::eScriptTerm::Registry().Append(InfoOf<AllItem, xHelper::eScriptTerm>("T all"));
        xHelper::eScriptCommand::Registry().Append(InfoOf<DaysItem, xHelper::eScriptCommand>("T days"));
        xHelper::eScriptCommand::Registry().Append(InfoOf<FireItem, xHelper::eScriptCommand>("T fire"));
        xHelper::eScriptCommand::Registry().Append(InfoOf<DeleteItem, xHelper::eScriptCommand>("T delete"));
        appended = true;
    }
    // Not guarded by the flag: tests reset the script base, and each call has to put the atoms
    // back.
    xScript::StaticBase().AtomRegister("t_term", []() -> xScript::eAtom* { return new Atom_t_term; });
    xScript::StaticBase().AtomRegister("t_text", []() -> xScript::eAtom* { return new Atom_t_text; });
    xScript::StaticBase().AtomRegister("t_all", []() -> xScript::eAtom* { return new Atom_t_all; });
    xScript::StaticBase().AtomRegister("t_days", []() -> xScript::eAtom* { return new Atom_t_days; });
    xScript::StaticBase().AtomRegister("t_fire", []() -> xScript::eAtom* { return new Atom_t_fire; });
    xScript::StaticBase().AtomRegister("t_delete", []() -> xScript::eAtom* { return new Atom_t_delete; });
}

}  // namespace TriggerTest
