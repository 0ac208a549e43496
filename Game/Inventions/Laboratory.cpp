/*
 * Runs the research of a single building: a queue of Inventor objects and the list of invention
 * names already made. Invent and InventNow first pass a request through RefusedAsGlobal and
 * CanInvent; the former queues a paid research, the latter completes the invention on the spot.
 * Quant advances the front of the queue, and both a finished research and InventNow end in
 * Announce, which records the name and sends the event. Store and LoadIt carry the names and the
 * queue through a saved game, while MakeInstance takes the starting names from the definition.
 */
#include "Game/Inventions/Laboratory.h"

#include <algorithm>

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/PlayerManagement/InventionEventData.h"
#include "Game/Inventions/InventionsDB.h"
#include "Game/Inventions/Inventions.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Utility/DDAHandleTagForward.h"
#include "Game/Nationality/EntityKingdom.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/Multiplayer.h"

namespace Game {

namespace {

constexpr const char* LABORATORY_SOURCE = "Inventions/Laboratory";

// Gives null both when there is no data base and when the name is unknown, so callers need one
// check for the two cases. The record may belong to a global invention; RefusedAsGlobal looks at
// that flag itself.
const InventionInfo* FindLaboratoryInvention(const eTag& name) {
    const InventionsDB* db = InventionsDB::Instance();
    return db ? db->Find(name) : nullptr;
}

// The choices of the page's "Invent": what the building could research, paid by anyone.
void ListInventionsToComplete(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason) {
    // The context is the building that DDA_Handle hands over together with this function, so the
    // cast here and the pointer passed there must stay of the same type.
    const auto* building = static_cast<const Building*>(context);
    const Inventions* inventions = Inventions::Get();
    if (!building || !inventions) return;
    std::vector<eTag> names;
    inventions->ListAvailable(building, names, TreasureKeeper::Unlimited());
    for (const eTag& name : names) items.push_back(name.str());
}

}  // namespace

Laboratory::~Laboratory() = default;

Laboratory* Laboratory::FromEntity(const xEntity::eEntity* entity) { return xEntity::Extender<Laboratory>(entity); }

Building* Laboratory::GetBuilding() const { return Building::FromEntity(Owner()); }

bool Laboratory::IsInvented(const eTag& name) const {
    return std::find(m_invented.begin(), m_invented.end(), name) != m_invented.end();
}

bool Laboratory::IsInventing(const eTag& name) const {
    return std::any_of(m_queue.begin(), m_queue.end(), [&](const auto& inventor) { return inventor->GetInvention() == name; });
}

void Laboratory::ListForBuilding(std::vector<eTag>& names) const {
    if (const InventionsDB* db = InventionsDB::Instance()) db->ListForBuilding(GetBuilding(), names);
}

void Laboratory::ListForBuildingLevel(std::vector<eTag>& names, int level) const {
    if (const InventionsDB* db = InventionsDB::Instance()) db->ListForBuildingLevel(GetBuilding(), level, names);
}

// Goes through the refusals one by one and leaves at the first that applies. The record is looked
// up before its cost and building level are read, so an unknown name ends as a plain false.
bool Laboratory::CanInvent(const eTag& name, const TreasureKeeper& payer) const {
    const Building* building = GetBuilding();
    const Inventions* inventions = Inventions::Get();
    // Without an Inventions extender only this laboratory's own queue can be asked whether the
    // research is already running.
    if (Inventions::IsInvented(name, building) || (inventions ? inventions->IsInventing(name, building) : IsInventing(name))) return false;
    const InventionInfo* info = FindLaboratoryInvention(name);
    if (!info || !payer.CanPay(info->cost)) return false;
    if (!ParentsInvented(name, building)) return false;
    return BuildingLevelAllows(info->buildingLevel, building, true);
}

// An unknown name is not refused here: it gives false without a message, and CanInvent then turns
// it down because it finds no record.
bool Laboratory::RefusedAsGlobal(const eTag& name) const {
    const InventionInfo* info = FindLaboratoryInvention(name);
    if (!info || !info->global) return false;
    xConsole::eWriter(xConsole::MODE_ERROR) << "trying to invent global invention " << name << "in laboratory. " << xConsole::endl;
    return true;
}

void Laboratory::Invent(const eTag& name, TreasureKeeper& payer) {
    // The order matters for the console: a global name gets its error message from the first test,
    // and any other refusal is silent.
    if (RefusedAsGlobal(name) || !CanInvent(name, payer)) return;
    // CanInvent has just shown that the record exists and that the payer can afford it. Both must
    // hold before this line, because making the Inventor charges the cost at once.
    m_queue.push_back(std::make_unique<Inventor>(FindLaboratoryInvention(name), GetBuilding(), payer));
    xConsole::eWriter(xConsole::MODE_NORMAL) << "Inventing started. " << name << xConsole::endl;
}

// No Inventor is made, so nobody is charged and the queue stays as it is. The kingdom is the
// owner's at this moment, whereas a queued research brings the kingdom it keeps itself.
void Laboratory::InventNow(const eTag& name) {
    if (RefusedAsGlobal(name) || !CanInvent(name, TreasureKeeper::Unlimited())) return;
    Announce(name, GetEntityKingdom(Owner()));
}

void Laboratory::Announce(const eTag& name, const KingdomDescriptor& kingdom) {
    // Recorded before the event is sent, so a handler that asks IsInvented already gets true. The
    // test keeps a name from entering the list twice, which Validate would report.
    if (!IsInvented(name)) m_invented.push_back(name);
    eEvent(Inventions::EV_INVENTED, new InventionEventData(name.str(), GetBuilding(), kingdom)).Send();
    xConsole::eWriter(xConsole::MODE_NORMAL) << "Invention " << name << " invented " << xConsole::endl;
}

// The progress goes with the destroyed Inventor. When the front research is cancelled, the next
// one becomes the front and advances from the next quant; a name that is not queued changes
// nothing.
void Laboratory::Cancel(const eTag& name) {
    const auto found = std::find_if(m_queue.begin(), m_queue.end(), [&](const auto& inventor) { return inventor->GetInvention() == name; });
    if (found != m_queue.end()) m_queue.erase(found);
}

bool Laboratory::Validate() const {
    const xEntity::eEntity* owner = Owner();
    if (!GetBuilding()) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Laboratory extender can not find building extender in entity "
                                                << (owner ? owner->RawId().Text() : string()) << "_"
                                                << (owner ? static_cast<int>(owner->Id().Value()) : 0) << xConsole::endl;
        return false;
    }
    // Sorting a copy puts equal names side by side for adjacent_find and leaves the order of
    // m_invented alone. For example, "b", "a", "b" becomes "a", "b", "b" and the message names
    // "b".
    std::vector<string> names;
    for (const eTag& name : m_invented) names.push_back(name.str());
    std::sort(names.begin(), names.end());
    const auto twice = std::adjacent_find(names.begin(), names.end());
    if (twice == names.end()) return true;
    xConsole::eWriter(xConsole::MODE_ERROR) << "Laboratory validation failed. Invention redefinition. Invention name : " << *twice
                                            << xConsole::endl;
    return false;
}

// Only the front research is updated, so the others wait with their progress unchanged. At most
// one research finishes per quant, and its successor gets its first update on the next one.
void Laboratory::Quant() {
    if (m_queue.empty()) return;
    m_queue.front()->Update();
    if (!m_queue.front()->IsComplete()) return;
    // Out of the queue first: a handler of the announcement may start or cancel research here.
    const std::unique_ptr<Inventor> done = std::move(m_queue.front());
    // The move left a null pointer at the front. It has to go before Announce, because IsInventing
    // and Cancel look into each entry without a null check.
    m_queue.pop_front();
    Announce(done->GetInvention(), done->GetKingdom());
}

void Laboratory::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Quant::ID);
            break;
        // The sole place that calls Quant: without this notification the queue stands still.
        case xEntity::NC_Quant::ID: Quant(); break;
        default: break;
    }
}

void Laboratory::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    if (!Utility::DDACloseIfDone()) return;
    Building* building = GetBuilding();
    if (!building) return;
    if (Utility::DDAFunction function("Enum avaliable inventions", xDda::Type<void>()); function) {
        if (Utility::DDAFunctionPopContext()) {
            const PlayerManager* players = PlayerManager::Get();
            const Inventions* inventions = Inventions::Get();
            // Without a player manager or a current kingdom the list stays empty and nothing is
            // written.
            Kingdom* kingdom = players ? players->GetCurrentKingdom() : nullptr;
            std::vector<eTag> names;
            if (kingdom && inventions) inventions->ListAvailable(building, names, *kingdom);
            for (const eTag& name : names)
                xConsole::eWriter(xConsole::MODE_NORMAL) << "Invention: " << name << ". Building: " << Owner()->RawId().Text()
                                                         << xConsole::endl;
        }
    }
    if (Utility::DDAFunction function("Invent", xDda::Type<void>()); function) {
        eTag invention = eTag::ZERO;
        Utility::DDAHandleTagForward("invention", invention, &ListInventionsToComplete, building);
        if (Utility::DDAFunctionPopContext()) {
            if (Multiplayer::Initialized()) {
                xConsole::eWriter(xConsole::MODE_ERROR) << "laboratory: \"Invent\" is not allowed in a multiplayer game"
                                                        << xConsole::endl;
                return;
            }
            try {
                // Asks the Inventions extender and not this class's own InventNow, which would
                // refuse a global invention.
                if (Inventions* inventions = Inventions::Get()) inventions->InventNow(invention, building);
            } catch (const std::exception& error) {
                // A failure ends as a console line, so a standard exception does not leave the
                // editor page.
                xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
            }
        }
    }
}

void Laboratory::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    for (const eTag& name : m_invented) writer["inventedinvention"] << name.str() << xIo::xSdl::endl;
    // Written from front to back, so the research in progress is again the first one after
    // loading.
    SaveInventors(writer, m_queue);
}

void Laboratory::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Named() && (it.Token() == "inventedinvention" || it.Token() == "inventor")) {
        // Marked as consumed before the name is looked up, so a block with an unknown invention
        // counts as read too and the load goes on after it.
        it.consumed = 1;
        it.reader.ListItem();
        const bool invented = it.Token() == "inventedinvention";
        const string name = it.reader.GetString();
        const InventionInfo* info = FindLaboratoryInvention(eTag(name));
        if (!info && invented) {
            xDebug::Warning(1, LABORATORY_SOURCE, 349, "Invented invention " + name + " not found while loading laboratory. Invention skipped");
        } else if (!info) {
            xConsole::eWriter(xConsole::MODE_ERROR) << "can't find invention " << name << " while loading laboratory. Invention " << name
                                                    << " ignored." << xConsole::endl;
        } else if (invented) {
            // A saved building already holds what its definition lists.
            if (!IsInvented(info->name)) m_invented.push_back(info->name);
        } else {
            LoadInventor(it.reader, *info, m_queue, Owner());
        }
    }
    xEntity::eExtender::LoadIt(it);
}

// Only the inventions made come from the definition, replacing the list held so far; a research
// queue in the prototype is not copied.
void Laboratory::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const Laboratory* p = Utility::PrototypeAs<Laboratory>(prototype);
    if (p && p != this) m_invented = p->m_invented;
}

}  // namespace Game
