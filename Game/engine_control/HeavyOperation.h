#pragma once
// The heavy-operation switch: on at start; off, the start-up skips the module checksums and no
// preloading happens anywhere. The console atom "zqHeavyOpAllowed" sets it.
namespace Game {

bool IsHeavyOperationAllowed();
void SetHeavyOperationAllowed(bool allowed);

}  // namespace Game
