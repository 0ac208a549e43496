#pragma once
// The state action's answer to a state cycle: set, the appearance just offered does not apply
// and the cycle moves on to its nextId. One process-wide flag, interface thread only.
namespace GUI::Dynamic {

void SetAdvanceRequest(bool requested);
bool IsAdvanceRequested();

}  // namespace GUI::Dynamic
