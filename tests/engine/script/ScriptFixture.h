#pragma once
// The script tests' fixture: the engine bases emptied and the engine atoms registered again, and
// a test command "zqX" (three arguments: int, float, text) that records what reached it.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/SetRegistry.h"
#include "engine/script/Arguments.h"
#include "engine/script/Atom.h"
#include "engine/script/Base.h"
#include "engine/script/RegisterScript.h"

namespace ScriptTest {

struct eCall {
    int i = 0;
    float f = 0;
    string s;
};

// What "zqX" received, one entry per run that read all three arguments.
inline std::vector<eCall>& Calls() {
    static std::vector<eCall> calls;
    return calls;
}
// Runs of "zqX" that stopped at a wrong argument.
inline int& Refusals() {
    static int refusals = 0;
    return refusals;
}

class eAtom_zqX : public xScript::eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 3); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override {
        xScript::SetErr(result);
        eCall call;
        if (!xScript::GetIntArgument(call.i, args[0], "1") || !xScript::GetFloatArgument(call.f, args[1], "2") ||
            !xScript::GetStringArgument(call.s, args[2], "3")) {
            ++Refusals();
            return 0;
        }
        Calls().push_back(call);
        return 0;
    }
};

// One bool argument; prints "flag 1" or "flag 0".
class eAtom_zqFlag : public xScript::eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};

// No argument; throws, as a command that fails badly would.
class eAtom_zqThrow : public xScript::eAtom {
public:
    int Execute(xDda::eValue&, std::span<const xDda::eValue>, void*) override { throw std::runtime_error("out of order"); }
};

class eFixture : public ::testing::Test {
protected:
    void SetUp() override {
        xScript::StaticBase().Reset();
        xConsole::StaticBase().Reset();
        xScript::RegisterScript();
        xConsole::StaticBase().AtomRegister("zqX", []() -> xScript::eAtom* { return new eAtom_zqX; });
        xConsole::StaticBase().AtomRegister("zqFlag", []() -> xScript::eAtom* { return new eAtom_zqFlag; });
        xConsole::StaticBase().AtomRegister("zqThrow", []() -> xScript::eAtom* { return new eAtom_zqThrow; });
        Calls().clear();
        Refusals() = 0;
    }
    void TearDown() override {
        xScript::StaticBase().Reset();
        xConsole::StaticBase().Reset();
    }

    // The texts of the console lines in error mode.
    std::vector<string> ErrorLines() const {
        std::vector<string> lines;
        for (const auto& piece : console.Pieces())
            if (piece.mode == xConsole::MODE_ERROR) lines.push_back(piece.text);
        return lines;
    }

    xConsole::eCapture console;
    xDebug::eCapture reports;
};

}  // namespace ScriptTest
