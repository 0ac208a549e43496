#pragma once
// The heavy-operation switch: on at start; off, the start-up skips the module checksums and no
// preloading happens anywhere. The console atom "zqHeavyOpAllowed B" sets it (no value).
#include "Game/Utility/ConsoleCommand.h"

namespace Game {

bool IsHeavyOperationAllowed();
void SetHeavyOperationAllowed(bool allowed);

class eAtom_zqHeavyOpAllowed : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game
