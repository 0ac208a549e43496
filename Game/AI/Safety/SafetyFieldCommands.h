#pragma once
// The console commands over the safety field:
//     zqDumpSatietyField <kingdom> <file>     the kingdom's grid as text into dumps/<file> in the
//                                             profile (a plain file name: no folder, no "..")
//     zqGetSafetyFieldValue <kingdom> <column> <row>   one cell's value
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class eAtom_zqDumpSatietyField : public Utility::eConsoleCommand<2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_zqGetSafetyFieldValue : public Utility::eConsoleCommand<3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
