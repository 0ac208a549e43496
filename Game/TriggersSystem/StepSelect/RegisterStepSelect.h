#pragma once
namespace Game::TriggerSystem {

// The step selection engine "step_select" in the engine's selection-engine registry and in the
// selector's standard engines, then the gatherers ("raw", "tag", "kingdom", "level", "zone",
// "amount") and the selection steps ("include", "exclude") in their registries, in that order.
// Calling it again changes nothing.
void RegisterStepSelect();

}  // namespace Game::TriggerSystem
