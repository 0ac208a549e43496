/*
 * Records which inventions have been made and runs the research of the global ones. The global
 * flag in the data base splits the work: global names are kept per kingdom in m_invented and
 * researched through m_queue, while the others go to the Laboratory of the given building. Invent
 * queues an Inventor, Quant advances the one at the front, and Complete announces the result and
 * enters it in the kingdom's list. Kingdom events create, empty and drop these lists, so Init has
 * to subscribe before they can follow the kingdoms. Store and LoadIt carry both the lists and the
 * queue through a saved game.
 */
#include "Game/Inventions/Inventions.h"

#include <algorithm>

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/PlayerManagement/InventionEventData.h"
#include "Game/Inventions/InventionsDB.h"
#include "Game/Inventions/Laboratory.h"
#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

constexpr const char* SOURCE = "Inventions/Inventions";
constexpr int EV_KINGDOM_ADDED = 7000166;
constexpr int EV_KINGDOM_REMOVED = 7000167;
constexpr int EV_KINGDOM_LOADED = 7000169;

// Null stands both for a missing data base and for an unknown name; callers treat the two alike.
const InventionInfo* FindInvention(const eTag& name) {
    const InventionsDB* db = InventionsDB::Instance();
    return db ? db->Find(name) : nullptr;
}

// The kingdom a global invention is made for: the building's, else the current player's.
KingdomDescriptor KingdomFor(const Building* building) {
    return building ? GetEntityKingdom(building->Owner()) : GetCurrentPlayerKingdom();
}

// Null for no building as well as for a building without a laboratory, so callers need just one
// check before passing work on.
Laboratory* LaboratoryOf(const Building* building) { return building ? Laboratory::FromEntity(building->Owner()) : nullptr; }

// A linear search. Complete and LoadIt call it before adding a name, which keeps each kingdom's
// list free of duplicates.
bool Holds(const Inventions::InventedList& list, const eTag& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

void WriteNotFound(const eTag& name) {
    xConsole::eWriter(xConsole::MODE_ERROR) << "Can not invent invention " << name << " because intention not found"
                                            << xConsole::endl;
}

void WriteUnknownWhileLoading(const string& name) {
    xConsole::eWriter(xConsole::MODE_ERROR) << "can't find invention " << name << " while loading invention manager. Invention "
                                            << name << " ignored." << xConsole::endl;
}

}  // namespace

// Levels up to the building's current upgrade pass, and the next one passes only if no upgrade is
// running or whileUpgrading is set. With upgrade 1, levels 0 and 1 pass, level 2 fails during an
// upgrade unless whileUpgrading is true, and level 3 fails. No building counts as upgrade 0 that
// is not upgrading, so levels 0 and 1 pass.
bool BuildingLevelAllows(int level, const Building* building, bool whileUpgrading) {
    const int upgrade = building ? building->GetCurrentUpgrade() : 0;
    if (level <= upgrade) return true;
    if (level == upgrade + 1) return whileUpgrading || !building || !building->IsUpgrading();
    return false;
}

// An invention without parents passes, since all_of is true for an empty list; an unknown name
// fails before that. Each parent is judged by its own global flag, so a building's invention may
// depend on one made for the kingdom.
bool ParentsInvented(const eTag& name, const Building* building) {
    const InventionsDB* db = InventionsDB::Instance();
    if (!db || !db->Find(name)) return false;
    std::vector<eTag> parents;
    db->ListParents(name, parents);
    return std::all_of(parents.begin(), parents.end(), [&](const eTag& parent) { return Inventions::IsInvented(parent, building); });
}

Inventions::Inventions() { m_lists.Prepare(); }

// The map holds plain pointers borrowed from m_lists, so every list is given back here. EraseList
// does the same for a single kingdom.
Inventions::~Inventions() {
    for (auto& [kingdom, list] : m_invented) m_lists.Give(list);
}

Inventions* Inventions::Get() { return Utility::FindSceneExtender<Inventions>(); }

const xScene::eExtender::eIR_Info& Inventions::E_StaticInfo() const { return Utility::SceneExtenderRecord<Inventions>(); }

// --- queries ---------------------------------------------------------------------------------------

bool Inventions::IsGlobal(const eTag& name) {
    if (const InventionInfo* info = FindInvention(name)) return info->global;
    xConsole::eWriter(xConsole::MODE_ERROR) << "Can not find inevntion " << name << xConsole::endl;
    return false;
}

// Works on the scene's current instance and answers false when there is none. A global name is
// looked up in the list of the building's kingdom, or of the current player's when building is
// null; any other name needs a building, and its laboratory answers.
bool Inventions::IsInvented(const eTag& name, const Building* building) {
    const Inventions* self = Get();
    if (!self) return false;
    if (IsGlobal(name)) {
        const KingdomDescriptor kingdom = KingdomFor(building);
        const InventedList* list = self->FindInvented(kingdom);
        // A kingdom without a list is not the same as one with an empty list: lists appear through
        // kingdom events, loading or a first completion, so a missing one is worth a warning. The
        // lookup does not create it.
        if (!list) {
            xDebug::Warning(1, SOURCE, 228, "Inventions::IsInvented error. Can't find kingdom " + kingdom.GetName().str());
            return false;
        }
        return Holds(*list, name);
    }
    if (!building) {
        xDebug::Warning(1, SOURCE, 237, format("IsInevnted(%1%, NULL) called for NULL building", name));
        return false;
    }
    const Laboratory* laboratory = LaboratoryOf(building);
    return laboratory && laboratory->IsInvented(name);
}

bool Inventions::IsInventedInEntity(const eTag& name, const xEntity::eEntity* entity) {
    return IsInvented(name, Building::FromEntity(entity));
}

// For a global name the building is ignored: one entry in the queue counts as in progress,
// whichever building or kingdom started it. Cancel is narrower and also compares the building.
bool Inventions::IsInventing(const eTag& name, const Building* building) const {
    if (IsGlobal(name))
        return std::any_of(m_queue.begin(), m_queue.end(), [&](const auto& inventor) { return inventor->GetInvention() == name; });
    const Laboratory* laboratory = LaboratoryOf(building);
    return laboratory && laboratory->IsInventing(name);
}

// Requires that the invention is neither made nor in progress, is known and affordable, and has
// its parents and building level. It only asks whether the payer can pay and takes nothing.
// Passing false for whileUpgrading means a level 2 invention has to wait while a building at
// upgrade 1 is being upgraded.
bool Inventions::CanInvent(const eTag& name, const Building* building, const TreasureKeeper& payer) const {
    if (IsInvented(name, building) || IsInventing(name, building)) return false;
    const InventionInfo* info = FindInvention(name);
    if (!info || !payer.CanPay(info->cost)) return false;
    if (!ParentsInvented(name, building)) return false;
    return BuildingLevelAllows(info->buildingLevel, building, false);
}

const Inventions::InventedList* Inventions::FindInvented(const KingdomDescriptor& kingdom) const {
    const auto found = m_invented.find(kingdom);
    return found == m_invented.end() ? nullptr : found->second;
}

// --- research --------------------------------------------------------------------------------------

void Inventions::Invent(const eTag& name, Building* building, TreasureKeeper& payer) {
    if (IsGlobal(name)) {
        StartGlobal(name, building, payer);
        return;
    }
    // Without a building or a laboratory the request is dropped silently, whereas a refused global
    // invention throws from StartGlobal.
    if (Laboratory* laboratory = LaboratoryOf(building)) laboratory->Invent(name, payer);
}

// Only the price is lifted: parents, building level and research time still apply to a global
// invention, and StartGlobal can still throw.
void Inventions::InventFree(const eTag& name, Building* building) { Invent(name, building, TreasureKeeper::Unlimited()); }

void Inventions::StartGlobal(const eTag& name, Building* building, TreasureKeeper& payer) {
    const InventionInfo* info = FindInvention(name);
    if (!info) {
        WriteNotFound(name);
        return;
    }
    // CanInvent covers this check and the next one too, but testing them first gives the caller a
    // distinct exception for each. What is left for the general error is an invention already
    // made, a missing parent or a building level that is too low.
    if (IsInventing(name, building)) throw EAlreadyInvented(name);
    if (!payer.CanPay(info->cost)) throw TreasureKeeper::ENotEnoughTreasures("Not enough treasure to invent " + name.str());
    if (!CanInvent(name, building, payer)) throw std::runtime_error("Can not invent invention " + name.str());
    m_queue.push_back(std::make_unique<Inventor>(info, building, payer));
    xConsole::eWriter(xConsole::MODE_NORMAL) << "Inventing started. " << name << xConsole::endl;
}

// Skips the queue and the research time but not the conditions. A global invention that is already
// made or still queued fails CanInvent, so nothing is announced for it, and unlike StartGlobal
// this refusal does not throw.
void Inventions::InventNow(const eTag& name, Building* building) {
    if (!IsGlobal(name)) {
        if (Laboratory* laboratory = LaboratoryOf(building)) laboratory->InventNow(name);
        return;
    }
    const InventionInfo* info = FindInvention(name);
    if (!info) {
        WriteNotFound(name);
        return;
    }
    if (CanInvent(name, building, TreasureKeeper::Unlimited())) Complete(*info, building, KingdomFor(building));
}

// A global entry is removed only if both its name and its building's entity match. A null building
// matches only an entry that has no building entity; when nothing matches, the queue stays as it
// is.
void Inventions::Cancel(const eTag& name, const Building* building) {
    if (!IsGlobal(name)) {
        if (Laboratory* laboratory = LaboratoryOf(building)) laboratory->Cancel(name);
        return;
    }
    const xEntity::eEntity* entity = building ? building->Owner() : nullptr;
    const auto found = std::find_if(m_queue.begin(), m_queue.end(), [&](const auto& inventor) {
        return inventor->GetInvention() == name && inventor->GetBuildingEntity() == entity;
    });
    if (found != m_queue.end()) m_queue.erase(found);
}

// The announcement is sent before the name is entered, so the entry in the list does not depend on
// a handler of EV_INVENTED. The search before push_back keeps a repeated completion from adding
// the name twice.
void Inventions::Complete(const InventionInfo& invention, Building* building, const KingdomDescriptor& kingdom) {
    eEvent(EV_INVENTED, new InventionEventData(invention.name.str(), building, kingdom)).Send();
    InventedList& list = ListOf(kingdom);
    if (!Holds(list, invention.name)) list.push_back(invention.name);
}

// Only the front inventor is updated, so global research runs one at a time in the order it was
// started. With two entries queued, the second gets its first Update in the call after the one
// that completes the first.
void Inventions::Quant(unsigned) {
    if (m_queue.empty()) return;
    m_queue.front()->Update();
    if (!m_queue.front()->IsComplete()) return;
    // Out of the queue first: a handler of the announcement may start or cancel research.
    const std::unique_ptr<Inventor> done = std::move(m_queue.front());
    m_queue.pop_front();
    // The inventor stays alive in done until Complete returns, as its building and kingdom are
    // read from it. The kingdom is the one the inventor holds, not one worked out again at
    // completion.
    if (done->GetInfo()) Complete(*done->GetInfo(), done->GetBuilding(), done->GetKingdom());
}

// --- lists -----------------------------------------------------------------------------------------

void Inventions::ListInventedForBuilding(const Building* building, std::vector<eTag>& names) const {
    std::vector<eTag> all;
    if (const InventionsDB* db = InventionsDB::Instance()) db->ListForBuilding(building, all);
    for (const eTag& name : all)
        if (IsInvented(name, building)) names.push_back(name);
}

// Leaves goods untouched when the scene has no Inventions.
void Inventions::GetAvailableGoods(const Building* building, std::vector<eTag>& goods) {
    if (const Inventions* inventions = Get()) inventions->ListInventedForBuilding(building, goods);
}

void Inventions::ListInventedForBuildingLevel(const Building* building, int level, std::vector<eTag>& names) const {
    std::vector<eTag> all;
    if (const InventionsDB* db = InventionsDB::Instance()) db->ListForBuildingLevel(building, level, all);
    for (const eTag& name : all)
        if (IsInvented(name, building)) names.push_back(name);
}

// Uses CanInvent as the filter, so the result depends on what payer can afford at this moment and
// leaves out anything made or in progress.
void Inventions::ListAvailable(const Building* building, std::vector<eTag>& names, const TreasureKeeper& payer) const {
    std::vector<eTag> all;
    if (const InventionsDB* db = InventionsDB::Instance()) db->ListForBuilding(building, all);
    for (const eTag& name : all)
        if (CanInvent(name, building, payer)) names.push_back(name);
}

void Inventions::ListGlobalInventing(std::vector<eTag>& names) const {
    for (const auto& inventor : m_queue) names.push_back(inventor->GetInvention());
}

// Entries come in queue order. A null building selects the research that was started without one.
void Inventions::ListGlobalInventingForBuilding(const Building* building, std::vector<eTag>& names) const {
    const xEntity::eEntity* entity = building ? building->Owner() : nullptr;
    for (const auto& inventor : m_queue)
        if (inventor->GetBuildingEntity() == entity) names.push_back(inventor->GetInvention());
}

// --- kingdoms' lists -------------------------------------------------------------------------------

Inventions::InventedList& Inventions::ListOf(const KingdomDescriptor& kingdom) {
    // Indexing the map inserts a null pointer for a new kingdom, and the next line fills it at
    // once. Keep the two together, because FindInvented and Store expect no null entry to remain.
    InventedList*& list = m_invented[kingdom];
    if (!list) list = m_lists.Take();
    return *list;
}

void Inventions::ClearList(const KingdomDescriptor& kingdom) { ListOf(kingdom).clear(); }

void Inventions::EraseList(const KingdomDescriptor& kingdom) {
    const auto found = m_invented.find(kingdom);
    if (found == m_invented.end()) return;
    m_lists.Give(found->second);
    m_invented.erase(found);
}

// --- events ----------------------------------------------------------------------------------------

void Inventions::Subscribe(bool on) {
    // One list of ids serves both switching on and off, so an event added here is also released by
    // Destroy.
    for (int id : {EV_KINGDOM_ADDED, EV_KINGDOM_REMOVED, EV_KINGDOM_LOADED, EV_VALIDATE, EV_INVENTED}) SetHandler(id, on);
}

void Inventions::Init() { Subscribe(true); }

void Inventions::Destroy() { Subscribe(false); }

void Inventions::HandleEvent(const eEvent& event) {
    // Subscriptions are process-wide: the lock-step harness's other peers send theirs too.
    if (Get() != this) return;
    if (const auto* kingdom = event.DataAs<KingdomEventData>()) {
        // An added kingdom starts with an empty list, even if one was left under the same
        // descriptor. A loaded kingdom only has its list created if missing, because clearing it
        // would lose names that LoadIt may already have entered.
        if (event.Id() == EV_KINGDOM_ADDED)
            ClearList(kingdom->descriptor);
        else if (event.Id() == EV_KINGDOM_REMOVED)
            EraseList(kingdom->descriptor);
        else if (event.Id() == EV_KINGDOM_LOADED)
            ListOf(kingdom->descriptor);
        return;
    }
    if (event.Id() == EV_VALIDATE) {
        if (const InventionsDB* db = InventionsDB::Instance()) db->Validate();
    } else if (event.Id() == EV_INVENTED) {
        const auto* invented = event.DataAs<InventionEventData>();
        // The event carries the invention's name as text, so the record is looked up again; an
        // unknown name or an event without the expected data is passed over.
        if (const InventionInfo* info = invented ? FindInvention(eTag(invented->invention)) : nullptr) info->OnInvented(invented->building);
    }
}

// --- saving ----------------------------------------------------------------------------------------

void Inventions::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xScene::eExtender::Store(writer, prototype);
    // Writes one block per kingdom and name: a kingdom with three inventions gives three blocks,
    // and one with an empty list gives none. The name comes before the kingdom, and LoadIt reads
    // them in that same order.
    for (const auto& [kingdom, list] : m_invented) {
        for (const eTag& name : *list) {
            writer.begb("inventedinvention") << name.str() << xIo::xSdl::endl;
            kingdom.Save(writer);
            writer.endbl();
        }
    }
    SaveInventors(writer, m_queue);
}

void Inventions::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Named() && (it.Token() == "inventedinvention" || it.Token() == "inventor")) {
        it.consumed = 1;
        it.reader.ListItem();
        xIo::xSdl::eReader& reader = it.reader;
        const bool invented = it.Token() == "inventedinvention";
        const string name = reader.GetString();
        // Names the data base does not know are reported and ignored, so a saved game still loads
        // after an invention has been removed from the data.
        const InventionInfo* info = FindInvention(eTag(name));
        if (!info) {
            WriteUnknownWhileLoading(name);
        } else if (invented) {
            KingdomDescriptor kingdom;
            kingdom.Load(reader);
            InventedList& list = ListOf(kingdom);
            // The list may already hold the name, so it is checked before adding. The spelling
            // stored is the data base record's own tag.
            if (!Holds(list, info->name)) list.push_back(info->name);
        } else {
            LoadInventor(reader, *info, m_queue, nullptr);
        }
    }
    // The base class gets the iterator for every item, including those handled above, which have
    // been marked as consumed.
    xScene::eExtender::LoadIt(it);
}

}  // namespace Game
