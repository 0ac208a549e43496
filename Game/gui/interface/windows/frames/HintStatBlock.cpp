/*
 * Turns the numbers of a stats source into icon and coloured text pairs, appended to whatever the
 * hint's two lists already hold.
 */
#include "Game/gui/interface/windows/frames/HintStatBlock.h"

#include <cstdio>

#include "Game/Units/EffectorParamsAccess.h"
#include "Game/gui/guiHelpers/NumberTexts.h"
#include "Game/gui/interface/windows/frames/HintContent.h"

namespace Game::Ui {

namespace {

// Truncation comes before the zero test, so 0.9 and -0.9 give no row, while -2.7 is shown as -2.
void AppendSignedPair(HintContent::Pairs& pairs, const char* icon, float value) {
    const int whole = static_cast<int>(value);
    if (whole != 0) pairs.emplace_back(icon, ColoredSignedNumberText(whole, whole));
}

}  // namespace

void AppendStatBlock(const EffectorParamsAccess& stats, HintContent& content) {
    AppendSignedPair(content.defence, "IMG_TTX_str", stats.GetStrength());
    AppendSignedPair(content.defence, "IMG_TTX_agi", stats.GetAgility());
    AppendSignedPair(content.defence, "IMG_TTX_int", stats.GetIntellect());
    AppendSignedPair(content.defence, "IMG_TTX_sta", stats.GetStamina());
    const float movement = stats.GetMovement();
    // Movement is a factor, so its neutral value is 1 and it keeps its decimals: 1.2 gives a green
    // "* 1.20".
    if (movement != 1.0f) {
        // Even the largest float needs only 39 digits, a point and two decimals here, which fits
        // in 64.
        char number[64];
        std::snprintf(number, sizeof(number), "%.2f", movement);
        const bool faster = movement > 1.0f;
        content.defence.emplace_back("IMG_TTX_speed", std::string(faster ? "<green>* " : "<red>* ") + number + (faster ? "</green>" : "</red>"));
    }
    // For both getters index 0 is melee, 1 ranged and 2 magic.
    AppendSignedPair(content.defenceEx, "IMG_TTX_attack_melee", stats.GetDPS(0));
    AppendSignedPair(content.defenceEx, "IMG_TTX_attack_ranged", stats.GetDPS(1));
    AppendSignedPair(content.defenceEx, "IMG_TTX_attack_magic", stats.GetDPS(2));
    AppendSignedPair(content.defenceEx, "IMG_TTX_deffence_melee", stats.GetDefence(0));
    AppendSignedPair(content.defenceEx, "IMG_TTX_deffence_ranged", stats.GetDefence(1));
    AppendSignedPair(content.defenceEx, "IMG_TTX_deffence_magic", stats.GetDefence(2));
}

}  // namespace Game::Ui
