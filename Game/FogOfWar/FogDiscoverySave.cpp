/*
 * Saves and restores each kingdom's fog discovery: when its timer is due and which pieces still
 * wait. Storing writes one block per kingdom, headed by its name, and loading finds the kingdom by
 * that name and fills its fog map. Loading is strict: an unknown block, kingdom or piece, or a
 * kingdom given twice, fails the read. Kingdoms and entities must therefore exist before
 * LoadDiscovery runs.
 */
#include <string>
#include <vector>

#include "Game/EntityExtenders/QuantTimerSave.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/FogOfWar/ZQFogmap.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Lexer.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"

namespace Game {

void FogOfWar::StoreDiscovery(xIo::xSdl::eWriter& writer) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!kingdoms) return;
    for (int i = 0; i < kingdoms->Count(); ++i) {
        Kingdom* kingdom = kingdoms->GetKingdomAt(i);
        ZQFogmap& map = kingdom->GetFogmap();
        writer.begb("discovery") << kingdom->GetName() << xIo::xSdl::endl;
        AI::StoreTimerDue(writer, map.DiscoveryTimer());
        writer["pending"];
        // Deleted pieces are left out, as loading fails on an id it cannot find.
        for (const xEntity::eEntity* piece : map.Pending())
            if (piece && !piece->Deleted()) writer << static_cast<int>(piece->Id().Value());
        writer << xIo::xSdl::endl;
        writer.endbl();
    }
}

void FogOfWar::LoadDiscovery(xIo::xSdl::eReader& reader) {
    Kingdoms* kingdoms = Kingdoms::Get();
    std::vector<const Kingdom*> read;
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN) reader.Fail("the fog's state holds {discovery ...} blocks after its switch");
        if (reader.EnterBlock() != "discovery") reader.Fail("unknown block \"" + reader.Token() + "\" in the fog's state");
        reader.ListItem();
        std::string name;
        reader >> name;
        Kingdom* kingdom = kingdoms ? kingdoms->FindKingdomByName(name) : nullptr;
        // The code below uses the kingdom without another test and relies on Fail not returning.
        if (!kingdom) reader.Fail("the discovery of \"" + name + "\", a kingdom the mission does not hold");
        for (const Kingdom* done : read)
            if (done == kingdom) reader.Fail("the discovery of \"" + name + "\" is given twice");
        read.push_back(kingdom);
        ZQFogmap& map = kingdom->GetFogmap();
        // Gathered here and handed over once after the walk, so a block without a pending key
        // leaves the map with an empty list.
        std::vector<xEntity::eEntity*> pending;
        reader.WalkKnownOnce("discovery", [&](xIo::xSdl::eReaderIterator& it) {
            if (!it.Named()) return;
            if (it.Token() == "due") {
                it.consumed = 1;
                AI::ReadTimerDue(reader, map.DiscoveryTimer());
            } else if (it.Token() == "pending") {
                it.consumed = 1;  // also when empty
                while (!reader.End()) {
                    int id = 0;
                    reader >> id;
                    xEntity::eEntity* piece = nullptr;
                    // The range is tested before the cast to 16 bits, which would otherwise wrap:
                    // 65537 would find entity 1.
                    if (id >= 0 && id < 65535 && xScene::eScene::the)
                        piece = xScene::eScene::the->FindEntity(static_cast<unsigned short>(id));
                    if (!piece) reader.Fail("a pending piece " + std::to_string(id) + " that the mission does not hold");
                    pending.push_back(piece);
                }
            }
        });
        map.SetPending(std::move(pending));
    }
}

}  // namespace Game
