/*
 * Owns the mission's kingdoms and keeps the diplomacy, the event listeners and the saved mission
 * in step with the list. Adding and removing go through the installed relation operations, which
 * may be null. Loading runs item by item through LoadIt: each kingdom block appends one kingdom,
 * and the closing step runs the work that needs the complete list. The order of list changes,
 * diplomacy calls and events differs between methods and decides what a listener can still look
 * up.
 */
#include "Game/Kingdoms/Kingdoms.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/Kingdoms/KingdomPlayers.h"
#include "Game/Kingdoms/KingdomRelations.h"
#include "Game/Kingdoms/SavedKingdomReferences.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/SessionLeft.h"

namespace Game {

Kingdoms::Kingdoms() {
    // A mission's keeper ids start afresh: nothing of the mission exists yet.
    TreasureKeeper::ClearRegistry();
    ForgetNotedKingdomReferences();
    // Kingdoms are allocated one by one and the vector holds only their pointers, so a Kingdom*
    // stays valid when the list grows or another kingdom is erased.
    m_kingdoms.reserve(MAX_KINGDOMS);
}

// Clears the list without events, so destroying the extender announces no removals.
Kingdoms::~Kingdoms() { DeleteAllKingdoms(); }

Kingdoms* Kingdoms::Get() { return Utility::FindSceneExtender<Kingdoms>(); }

const xScene::eExtender::eIR_Info& Kingdoms::E_StaticInfo() const { return Utility::SceneExtenderRecord<Kingdoms>(); }

Kingdom* Kingdoms::FindKingdom(const KingdomDescriptor& descriptor) const {
    for (const auto& kingdom : m_kingdoms)
        if (kingdom->GetName() == descriptor.GetName()) return kingdom.get();
    return nullptr;
}

// Wraps the name in a temporary descriptor so that both lookups share one comparison.
Kingdom* Kingdoms::FindKingdomByName(const string& name) const { return FindKingdom(KingdomDescriptor(eTag(name))); }

Kingdom* Kingdoms::GetKingdomChecked(int index) const {
    if (index < 0 || index >= Count()) throw EIndexOutOfRange(index);
    return GetKingdomAt(index);
}

Kingdom* Kingdoms::AddKingdom(const KingdomDescriptor& descriptor) {
    // Only names are compared: a descriptor with a held name is a duplicate even if its
    // human-player flag differs.
    if (FindKingdom(descriptor)) throw EDublicateKingdom(descriptor.GetName().str());
    const KingdomRelations& relations = GetKingdomRelations();
    // Refused before anything changes when the diplomacy cannot take the kingdom.
    if (relations.checkCanAdd) relations.checkCanAdd(descriptor);
    m_kingdoms.push_back(std::make_unique<Kingdom>(descriptor));
    Kingdom* added = m_kingdoms.back().get();
    // The kingdom is already in the list when this event is sent, but the diplomacy takes it only
    // afterwards.
    eEvent(EV_KINGDOM_ADDED, new KingdomEventData(descriptor)).Send();
    if (relations.add) relations.add(descriptor);
    return added;
}

bool Kingdoms::RemoveKingdom(const KingdomDescriptor& kingdom) {
    // A copy: the caller may name the kingdom with its own descriptor, which goes with it.
    const KingdomDescriptor descriptor = kingdom;
    for (auto it = m_kingdoms.begin(); it != m_kingdoms.end(); ++it) {
        if ((*it)->GetName() != descriptor.GetName()) continue;
        // The diplomacy drops the kingdom while it is still listed. The event comes after the
        // erase, so it must carry the copy.
        if (const KingdomRelations& relations = GetKingdomRelations(); relations.remove) relations.remove(descriptor);
        // Erasing invalidates the iterator, so the method returns from here instead of continuing
        // the loop.
        m_kingdoms.erase(it);
        eEvent(EV_KINGDOM_REMOVED, new KingdomEventData(descriptor)).Send();
        return true;
    }
    return false;
}

void Kingdoms::RemoveAllKingdoms() {
    // Here the events go out while the whole list still stands, unlike in RemoveKingdom. The loop
    // walks the live list, so a handler must not add or remove kingdoms.
    for (const auto& kingdom : m_kingdoms) eEvent(EV_KINGDOM_REMOVED, new KingdomEventData(kingdom->GetDescriptor())).Send();
    DeleteAllKingdoms();
}

void Kingdoms::DeleteAllKingdoms() { m_kingdoms.clear(); }

const KingdomDescriptor& Kingdoms::FindKingdomByRelation(const KingdomDescriptor& kingdom, int relation) const {
    // Static because the method returns a reference, which must outlive the call.
    static const KingdomDescriptor none;
    const KingdomRelations& relations = GetKingdomRelations();
    if (!relations.relation) return none;
    for (const auto& each : m_kingdoms) {
        // A kingdom the diplomacy does not hold stands in no relation.
        int held = 0;
        // The direction matters: this asks for the listed kingdom's relation to the given one.
        // With relation 1 the result is the first kingdom that holds the given one as an enemy,
        // not the reverse.
        if (relations.relation(each->GetDescriptor(), kingdom, held) && held == relation) return each->GetDescriptor();
    }
    return none;
}

void Kingdoms::PrintNames(std::ostream& stream) const {
    for (const auto& kingdom : m_kingdoms) stream << kingdom->GetName().str() << "\n";
}

void Kingdoms::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xScene::eExtender::Store(writer, prototype);
    for (const auto& kingdom : m_kingdoms) {
        writer.begb("kingdom");
        kingdom->Save(writer);
        writer.endbl();
    }
}

namespace {

// Each kingdom holds a fog map of 512 x 512 cells: a block may not make more than a mission holds.
void CheckKingdomRoom(xIo::xSdl::eReader& reader, int count) {
    // The count includes the kingdom about to be made, so 16 passes and 17 fails.
    if (count > Kingdoms::MAX_KINGDOMS)
        reader.Fail(format("Too much kingdoms: %1% where a mission holds at most %2%", count, Kingdoms::MAX_KINGDOMS).str());
}

}  // namespace

void Kingdoms::CheckSavedBlock(xIo::xSdl::eReader& reader) {
    // Counts with the same name test as LoadIt but creates no kingdom, so a block can be checked
    // without touching the current list.
    int count = 0;
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (it.Named() && it.Token() == "kingdom") CheckKingdomRoom(reader, ++count);
    });
}

void Kingdoms::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Named() && it.Token() == "kingdom") {
        it.consumed = 1;
        it.reader.ListItem();
        // Checked before the append: with 15 kingdoms held it tests 16 and goes on, with 16 held
        // it tests 17 and fails the reader.
        CheckKingdomRoom(it.reader, Count() + 1);
        m_kingdoms.push_back(std::make_unique<Kingdom>());
        Kingdom* kingdom = m_kingdoms.back().get();
        {
            // The inner scope ends this object's life as soon as the kingdom is read, so the event
            // below is sent outside it.
            ReadingSavedKingdom own;
            kingdom->Load(it.reader);
        }
        eEvent(EV_KINGDOM_LOADED, new KingdomEventData(kingdom->GetDescriptor())).Send();
    } else if (it.Last()) {
        // References and fatherlands are checked against the finished list, before the fog maps
        // are loaded and the session's players are set.
        CheckNotedKingdomReferences(*this);
        const KingdomPlayers& players = GetKingdomPlayers();
        if (players.checkFatherlands) players.checkFatherlands(it.reader);
        FogOfWar::LoadFogmaps();
        // This peer plays the kingdom the session gave it, and knows every other peer's player. One
        // that has left its session (its program ends; the load was under way) plays none of it.
        if (Game::Multiplayer::Initialized() && !Game::Multiplayer::SessionLeft() &&
            !(players.setSessionPlayers &&
              players.setSessionPlayers(Game::Multiplayer::PlayingKingdoms(), Game::Multiplayer::ClientKingdom())))
            xConsole::eWriter(xConsole::MODE_ERROR) << "Can't set current player for game mode. Check kingdoms properties"
                                                    << xConsole::endl;
    }
    // The base class is handed each item, including those handled above.
    xScene::eExtender::LoadIt(it);
}

void GetKingdoms(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    // Without a scene extender the list is left as it was.
    if (const Kingdoms* kingdoms = Kingdoms::Get())
        for (const auto& kingdom : *kingdoms) items.push_back(kingdom->GetName().str());
}

void GetKingdomsWithSpace(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason) {
    // Added first and unconditionally, so the blank choice is there even when no mission is
    // loaded.
    items.push_back(" ");
    GetKingdoms(items, context, reason);
}

}  // namespace Game
