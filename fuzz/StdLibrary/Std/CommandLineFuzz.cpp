// libFuzzer target: the process command line split into arguments. Every argument is text that
// stood on the line (no quote character), there are never more arguments than the line has
// characters plus one, and the switches are found only among the arguments after the first.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzChecks.h"
#include "StdLibrary/Std/CommandLine.h"
#include "StdLibrary/Std/StringCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::TrapBoxesAndCountIds();
    // The line is a C string: it ends at its first NUL.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string line = text.substr(0, text.find('\0'));
    const StdLib::CommandLine commandLine(line.c_str());
    const auto& arguments = commandLine.Arguments();
    FuzzSupport::Check(arguments.size() <= line.size() + 1);
    std::size_t characters = 0;
    for (const std::string& argument : arguments) {
        FuzzSupport::Check(argument.find('"') == std::string::npos);
        characters += argument.size();
    }
    FuzzSupport::Check(characters <= line.size());
    bool editor = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) editor = editor || StdLib::EqualsIgnoringCase(arguments[i], "-editor");
    FuzzSupport::Check(commandLine.HasOption("-editor", false) == editor);
    return 0;
}
