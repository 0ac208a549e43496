/*
 * Gives an entity a treasure keeper and fills it from its prototype, from its block in a
 * definition or save, and from the DDA parameters. Which kinds it deals in is settled apart from
 * the amounts: "allowed" entries enable kinds, while "treasurekeeper" brings the amounts and
 * enables kinds only when a saved game is restored. DDA_Handle then offers just the enabled kinds.
 */
#include "Game/Kingdoms/TreasureKeeperExtender.h"

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/core/Debug.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Manager.h"

namespace Game {

TreasureKeeper* TreasureKeeperExtender::Get(const xEntity::eEntity* entity) {
    return xEntity::Extender<TreasureKeeperExtender>(entity);
}

TreasureKeeper* TreasureKeeperExtender::GetOrCreate(xEntity::eEntity* entity) {
    if (!entity) return nullptr;
    if (TreasureKeeper* keeper = Get(entity)) return keeper;
    // An extender of another type, or none at all, comes out of the cast as null.
    return dynamic_cast<TreasureKeeperExtender*>(entity->ExtenderCreate(NAME));
}

void TreasureKeeperExtender::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::ID) Notify(xEntity::NC_Dda::ID);
}

void TreasureKeeperExtender::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        if (!IsEnabled(kind)) continue;
        // Qualified because the static Get(entity) of this class hides the keeper's Get(kind).
        float amount = TreasureKeeper::Get(kind);
        if (!Utility::DDAParamFloat(KindName(kind), &amount)) continue;
        Utility::DDAReadFloat(&amount);
        try {
            // A negative, NaN or infinite amount throws before anything is stored, so the old
            // amount stays and the loop goes on with the next kind.
            Set(kind, amount);
        } catch (const ENegativeValue& error) {
            xDebug::Warning(0, "Kingdoms/TreasureKeeperExtender", __LINE__, error.what());
        }
    }
}

void TreasureKeeperExtender::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    // The name must stay the one LoadIt accepts. The prototype is not compared, so the keeper is
    // written even when nothing differs from it.
    writer.begb("treasurekeeper");
    TreasureKeeper::Save(writer);
    writer.endbl();
}

void TreasureKeeperExtender::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("treasurekeeper")) {
        // A saved game's keeper deals in the kinds it names, also those enabled in play (money
        // a spawn program gave a lair), which no "allowed" key of the definition brings back.
        if (xScene::RestoringSavedGame())
            TreasureKeeper::LoadSaved(it.reader);
        else
            TreasureKeeper::Load(it.reader);
    } else if (cursor.Accept("allowed")) {
        if (it.reader.Peek() == xIo::xSdl::LEX_STRING || it.reader.Peek() == xIo::xSdl::LEX_IDENTIFIER)
            SetEnabled(KindByName(it.reader.GetString()), true);
    }
    xEntity::eExtender::LoadIt(it);
}

void TreasureKeeperExtender::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const TreasureKeeperExtender* p = Utility::PrototypeAs<TreasureKeeperExtender>(prototype);
    // Names the keeper's operator= so that only that base is copied; the extender base has had its
    // turn in MakeInstance above.
    if (p && p != this) TreasureKeeper::operator=(*p);
}

}  // namespace Game
