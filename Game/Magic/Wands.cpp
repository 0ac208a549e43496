#include "Game/Magic/Wands.h"

#include <algorithm>
#include <vector>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Magic/Wand.h"

namespace Game::Magic {

namespace {

// A wand's step may end wands (a cast command releasing its holder): each still-live wand of the
// step's start gets its call.
template <class Call>
void ForEachLiveWand(Call call) {
    const std::vector<Wand*> wands = Wand::LiveWands();
    for (Wand* wand : wands) {
        const std::vector<Wand*>& live = Wand::LiveWands();
        if (std::find(live.begin(), live.end(), wand) != live.end() && !wand->Orphaned()) call(*wand);
    }
}

}  // namespace

const xScene::eExtender::eIR_Info& Wands::E_StaticInfo() const { return Utility::SceneExtenderRecord<Wands>(); }

void Wands::Quant(unsigned) {
    ForEachLiveWand([](Wand& wand) { wand.Quant(); });
}

void Wands::Paint() {
    ForEachLiveWand([](Wand& wand) { wand.UpdateCursor(); });
}

}  // namespace Game::Magic
