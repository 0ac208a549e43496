#pragma once
// One run of the "Pocket" command: sends the units gathered, one by one in the order gathered,
// home to the nearest building carrying the "in" tag that has a home and is not of an enemy
// kingdom, by way of the door of an exit drawn at random among the entities carrying the "out"
// tag that have a home. Every unit costs one draw of the synchronised generator while an exit
// exists, also one for which no home is found (it is left alone). Without an exit the run says so
// once and orders nobody, however many units it holds.
//
//     PocketMover pocket("home_in", "exit");
//     pocket.Add(unit);
//     pocket.Run();
#include <vector>

#include "engine/core/SoftLink.h"
#include "engine/core/String.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

class PocketMover {
public:
    PocketMover(string inTag, string outTag) : m_inTag(std::move(inTag)), m_outTag(std::move(outTag)) {}

    // Adds the unit when it exists (twice when added twice).
    void Add(xEntity::eEntity* unit);
    void Run();

private:
    // The nearest in-tagged home that is no enemy's, or null.
    xEntity::eEntity* FindHome(const xEntity::eEntity* unit) const;

    string m_inTag;
    string m_outTag;
    std::vector<eSoftLink<xEntity::eEntity>> m_units;
};

}  // namespace Game::TriggerSystem
