#pragma once
// The statistics of a perk or an item as hint pairs: strength, agility, intellect, stamina and
// the movement multiplier into `defence`; the three attacks, the melee and ranged defences and,
// when not 0, the magic defence into `defenceEx`. Values are truncated to ints, and a 0 gives no
// pair; a positive value reads "<green>+3</green>", a negative one "<red>-2</red>", the movement
// multiplier "<green>* 1.20</green>" or "<red>* 0.80</red>" unless it is exactly 1.
namespace Game {
class EffectorParamsAccess;
}

namespace Game::Ui {

struct HintContent;

void AppendStatBlock(const EffectorParamsAccess& stats, HintContent& content);

}  // namespace Game::Ui
