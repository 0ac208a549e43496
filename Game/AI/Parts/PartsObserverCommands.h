#pragma once
// The console commands that make and end parties for testing:
//     zqPartsObserver_DestroyParties <kingdom>             every party of the kingdom (those whose
//                                                          leader is inside a building once it leaves)
//     zqPartsObserver_CreateParty_2 <kingdom> <id> <id>    a party of the units, ranks 0, 1 in
//     zqPartsObserver_CreateParty_3 <kingdom> <id> x3      argument order (_3, _4: three, four);
//     zqPartsObserver_CreateParty_4 <kingdom> <id> x4      nothing unless every id names a unit
// Units are given by their object ids (low 16 bits); the kingdom by its name, which must name a
// kingdom of the scene. None of them answers. And one that writes what a save leaves out of the
// calls:
//     zqDumpPartyCalls <name>     into dumps/<name>.txt of the profile, a line per building whose
//                                 call lists candidates: "<definition> <id>: <entry> ...", each
//                                 entry a hero's id or "-" for the empty place a hero left (a save
//                                 keeps the candidates only, so a loaded call has no such place)
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class eAtom_zqPartsObserver_DestroyParties : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_zqDumpPartyCalls : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

template <int MEMBERS>
class eAtom_zqPartsObserver_CreateParty : public Utility::eConsoleCommand<MEMBERS + 1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

using eAtom_zqPartsObserver_CreateParty_2 = eAtom_zqPartsObserver_CreateParty<2>;
using eAtom_zqPartsObserver_CreateParty_3 = eAtom_zqPartsObserver_CreateParty<3>;
using eAtom_zqPartsObserver_CreateParty_4 = eAtom_zqPartsObserver_CreateParty<4>;

extern template class eAtom_zqPartsObserver_CreateParty<2>;
extern template class eAtom_zqPartsObserver_CreateParty<3>;
extern template class eAtom_zqPartsObserver_CreateParty<4>;

}  // namespace xConsole
