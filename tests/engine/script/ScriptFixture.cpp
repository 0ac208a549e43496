/*
 * Runs a test command that sets an error result first, then prints its bool argument if that can
 * be read.
 */
#include "engine/script/ScriptFixture.h"

#include "engine/core/ConsoleWriter.h"

namespace ScriptTest {

int eAtom_zqFlag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    bool flag = false;
    if (!xScript::GetBoolArgument(flag, args[0], "")) return 0;
    xConsole::eWriter() << "flag " << flag << xConsole::endl;
    return 0;
}

}  // namespace ScriptTest
