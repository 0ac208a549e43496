#pragma once
// The players' console commands:
//   zqCreatePlayer NAME KINGDOM   a new player of that kingdom ("Kingdom <name> not exist" when the
//                                 mission has none; the player is made all the same)
//   zqSetCurrentPlayer NAME       makes the first player of that name current
//   zqGetCurrentPlayer            prints "Current player : <name>" or "Current player is NULL"
#include "engine/script/Atom.h"

namespace Game {

class eAtom_zqCreatePlayer : public xScript::eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_zqSetCurrentPlayer : public xScript::eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_zqGetCurrentPlayer : public xScript::eAtom {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game
