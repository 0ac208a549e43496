#pragma once
// The registered name of the localization-key browser (Game/TriggersSystem/eLocalizeBox.h), which
// the parameters that hold a localization key open (those of script items and quests).
namespace Game::TriggerSystem {

struct LocalizeBoxDialog {
    static constexpr const char* Name() { return "localize_box"; }
};

}  // namespace Game::TriggerSystem
