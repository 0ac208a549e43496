#pragma once
// The console commands over the item tables:
//     zqEnumAllArtefacts           "Artefact {name = <name>; perk = <perk>}" per artefact
//     zqEnumElixirs                "Elixir {name = <name>; perk = <perk>}" per elixir
//     zqTestWeaponCost "<name>"    the gold price of a weapon collection name ("axes/axe1")
//     zqWeaponEditor, zqBottleEditor   show or hide the weapon or bottle editor
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class eAtom_zqEnumAllArtefacts : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_zqEnumElixirs : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_zqTestWeaponCost : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_zqWeaponEditor : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_zqBottleEditor : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
