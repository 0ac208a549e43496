#include "Game/EntityExtenders/Home.h"

#include <algorithm>
#include <string>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderSounds.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/VisialStateManager.h"
#include "Game/RPG/RPGModule.h"
#include "engine/core/Event.h"

#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {

constexpr const char* HOME_SOURCE = "EntityExtenders/Home";

bool HasLiving(const Utility::EntitySmartVector& list) {
    for (const xEntity::eEntity* entity : list)
        if (entity) return true;
    return false;
}

bool ListHasClass(const Utility::EntitySmartVector& list, const eTag& classTag) {
    for (const xEntity::eEntity* entity : list)
        if (entity && EntityClasses::EntityHasClass(entity, classTag)) return true;
    return false;
}

void ApplyHomePerks(xEntity::eEntity* entity, const Home::PerkList& perks) {
    RPGModule* rpg = RPGModule::Find(entity);
    if (!rpg) return;
    for (const eTag& perk : perks) rpg->AddPerk(perk);
}

void ReadHomePerks(xIo::xSdl::eReader& reader, Home::PerkList& perks) {
    while (!reader.End()) {
        std::string name;
        reader >> name;
        const eTag perk(name);
        if (std::find(perks.begin(), perks.end(), perk) == perks.end()) perks.Add(perk);
    }
}

void StoreList(xIo::xSdl::eWriter& writer, const char* key, const Utility::EntitySmartVector& list) {
    for (const xEntity::eEntity* entity : list)
        if (entity) Utility::StoreEntityId(writer, key, entity);
}

}  // namespace

Home::Home() {
    m_residents.reserve(RESERVED_RESIDENTS);
    m_visitors.reserve(RESERVED_VISITORS);
}

Home* GetHome(const xEntity::eEntity* entity) {
    return RequireExtender<Home>(entity, HOME_SOURCE, 85, MissingExtenderText("Home"));
}

bool Home::AddUnit(xEntity::eEntity* entity) {
    if (!entity || m_residents.Contains(entity)) return false;
    // The newcomer's level is read first: one without a Level extender is reported and given up
    // with the home as it was, never left half listed.
    const int level = GetLevelExtender(entity)->GetLevel();
    RemoveVisitor(entity);
    m_residents.push_back(entity);
    SortResidents(entity, level);
    ApplyHomePerks(entity, m_enterPerks);
    TellBuilding(true);
    return true;
}

bool Home::RemoveUnit(xEntity::eEntity* entity) {
    if (!entity || !m_residents.Remove(entity)) return false;
    ApplyHomePerks(entity, m_leavePerks);
    TellBuilding(false);
    return true;
}

bool Home::HasUnit(const xEntity::eEntity* entity) const { return entity && m_residents.Contains(entity); }

bool Home::AddVisitor(xEntity::eEntity* entity) { return entity && m_visitors.AddUnique(entity); }

bool Home::RemoveVisitor(const xEntity::eEntity* entity) { return entity && m_visitors.Remove(entity); }

bool Home::HasVisitor(const xEntity::eEntity* entity) const { return entity && m_visitors.Contains(entity); }

bool Home::HasUnitOfClass(const eTag& classTag) const { return ListHasClass(m_residents, classTag); }

bool Home::HasVisitorOfClass(const eTag& classTag) const { return ListHasClass(m_visitors, classTag); }

void Home::SortResidents(const xEntity::eEntity* newcomer, int newcomerLevel) {
    // Stable, so that residents of one level stay in their order of arrival on every peer; the
    // levels are read once, before the sort moves anything. Every resident has a Level extender
    // (the newcomer's was read by the caller, a saved one without is refused at load), so nothing
    // here can fail.
    std::vector<std::pair<int, xEntity::eEntity*>> byLevel;
    byLevel.reserve(m_residents.size());
    for (xEntity::eEntity* entity : m_residents)
        byLevel.emplace_back(!entity ? -1 : entity == newcomer ? newcomerLevel : Level::GetEntityLevel(entity), entity);
    std::stable_sort(byLevel.begin(), byLevel.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < byLevel.size(); ++i) m_residents[i] = byLevel[i].second;
}

void Home::TellBuilding(bool entered) {
    xEntity::eEntity* owner = Owner();
    Building* building = Building::FromEntity(owner);
    if (!building) return;
    const int count = static_cast<int>(m_residents.size());
    if (VisialStateManager* manager = VisialStateManager::Get(owner)) {
        if (entered)
            manager->OnHeroEntered(count);
        else
            manager->OnHeroExited(count);
    }
    SoundHomeVisitorsChanged(owner, count);
    eEvent(entered ? EV_UNIT_ENTERED : EV_UNIT_LEFT, new BuildingEventData(building)).Send();
}

void Home::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Quant::ID);
            Notify(xEntity::NC_Spawn::ID);
            break;
        case xEntity::NC_Quant::ID:
            if (xScene::eScene::the && xScene::eScene::the->GameMode()) {
                m_residents.RemoveNulls();
                m_visitors.RemoveNulls();
            }
            break;
        default: break;
    }
}

void Home::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    // A list of units that are all gone saves as an empty one, so that what loads back stores the
    // same way.
    if (!HasLiving(m_residents) && !HasLiving(m_visitors)) {
        writer.begb("empty").endbl();
        return;
    }
    StoreList(writer, "unit", m_residents);
    StoreList(writer, "visitor", m_visitors);
}

void Home::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    // The entities are appended as found; "empty" holds nothing.
    if (cursor.Accept("empty")) {
    } else if (cursor.AcceptItem("unit")) {
        const xIo::xSdl::eLexeme at = it.reader.PeekLexeme();
        xEntity::eEntity* resident = Utility::ReadEntityReference(it.reader);
        // The residents are kept in order of level: one without a level could never be sorted.
        if (resident && !FindExtender<Level>(resident))
            throw xIo::xSdl::EFormat(it.reader.ResourceName(), at.line, at.column,
                                     "resident \"" + xEntity::Name(resident) + "\" of a home has no Level extender");
        m_residents.push_back(resident);
    } else if (cursor.AcceptItem("visitor"))
        m_visitors.push_back(Utility::ReadEntityReference(it.reader));
    else if (FromDefinition() && cursor.Accept("enter_perks"))
        ReadHomePerks(it.reader, m_enterPerks);
    else if (FromDefinition() && cursor.Accept("leave_perks"))
        ReadHomePerks(it.reader, m_leavePerks);
    xEntity::eExtender::LoadIt(it);
}

bool Home::FromDefinition() const {
    // The perk lists are the definition's (a fifth tag there is fatal); a saved game carries none,
    // so a save that does cannot end the program.
    const xEntity::eEntity* owner = Owner();
    return !owner || owner->Raw();
}

void Home::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const Home* source = Utility::PrototypeAs<Home>(prototype);
    if (!source || source == this) return;
    m_residents = source->m_residents;
    m_visitors = source->m_visitors;
    m_enterPerks = source->m_enterPerks;
    m_leavePerks = source->m_leavePerks;
}

}  // namespace Game
