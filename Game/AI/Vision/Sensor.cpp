#include "Game/AI/Vision/Sensor.h"

#include <algorithm>
#include <utility>

#include "Game/AI/Vision/VisorFactory.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/Units/UnitControl.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/SceneFiles.h"

namespace Game::AI::Vision {

namespace {

constexpr const char* SOURCE = "ai/vision/Sensor";
// The keys of the lists in the saved "seen" block, by list.
constexpr std::string_view LIST_KEYS[Sensor::LIST_COUNT] = {"allies", "enemies", "neutrals", "fellows"};

// Visor names keep the case of their classes; definitions and saves may give them in lower case.
string RegisteredName(const string& name) {
    if (const VisorFactory* factory = VisorFactory::Instance())
        for (const string& registered : factory->Names())
            if (registered.size() == name.size() &&
                std::equal(registered.begin(), registered.end(), name.begin(),
                           [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); }))
                return registered;
    return name;
}

}  // namespace

Sensor::Sensor() = default;

Sensor::~Sensor() {
    if (Owner() && !Owner()->Raw())
        if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Unsubscribe(this);
}

Sensor* Sensor::Find(const xEntity::eEntity* entity) { return FindExtender<Sensor>(entity); }

Visor* Sensor::FindVisor(const string& name) const {
    for (const auto& visor : m_visors)
        if (visor->Name() == name) return visor.get();
    return nullptr;
}

Visor* Sensor::CreateVisor(const string& name) {
    if (Visor* existing = FindVisor(name)) return existing;
    const VisorFactory* factory = VisorFactory::Instance();
    if (!factory) throw VisorFactory::EClassNotFound(name);
    m_visors.push_back(factory->Create(name));
    return m_visors.back().get();
}

void Sensor::DestroyVisor(const string& name) {
    std::erase_if(m_visors, [&](const std::unique_ptr<Visor>& visor) { return visor->Name() == name; });
}

void Sensor::UpdateVisors() {
    // One sensor updates at a time: they share one set of buffers (a nested update, which nothing
    // does, gets its own).
    static Update shared;
    static bool sharedInUse = false;
    Update own;
    const bool nested = sharedInUse;
    Update& update = nested ? own : shared;
    sharedInUse = true;
    m_hasLooked = true;
    for (auto& list : update.lists) list.clear();
    if (Death::IsEntityAlive(Owner())) {
        m_update = &update;
        m_looked = false;
        for (const auto& visor : m_visors) visor->Update(*this);
        m_update = nullptr;
    }
    for (int i = 0; i < LIST_COUNT; ++i) Take(m_lists[i], update.lists[i]);
    if (!nested) sharedInUse = false;
}

void Sensor::Take(SeenList& seen, const std::vector<xEntity::eEntity*>& now) {
    // Growing copies every link once; room ahead keeps that rare.
    if (seen.capacity() < now.size()) seen.reserve(now.size() + RESERVE_AHEAD);
    const std::size_t kept = std::min(seen.size(), now.size());
    for (std::size_t i = 0; i < kept; ++i)
        if (seen[i].Get() != now[i]) seen[i].Set(now[i]);
    if (seen.size() > kept) seen.erase(seen.begin() + static_cast<std::ptrdiff_t>(kept), seen.end());
    for (std::size_t i = kept; i < now.size(); ++i) seen.emplace_back(now[i]);
}

const Sight& Sensor::Seen() {
    // Outside an update the sight is looked up each time.
    static Sight alone;
    Sight& sight = m_update ? m_update->sight : alone;
    if (!m_update || !m_looked) {
        sight.Look(*Owner(), m_viewRadius);
        m_looked = m_update != nullptr;
    }
    return sight;
}

std::vector<xEntity::eEntity*>& Sensor::Filling(int index) {
    // Outside an update what a visor appends is thrown away.
    static std::vector<xEntity::eEntity*> nowhere;
    if (!m_update) {
        nowhere.clear();
        return nowhere;
    }
    return m_update->lists[index];
}

void Sensor::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::ID) {
        Notify(xEntity::NC_Dda::ID);
        Notify(xEntity::NC_Spawn::ID);
    } else if (notify.Code() == xEntity::NC_Spawn::ID && Owner() && !Owner()->Raw()) {
        if (InfrequentQuantManager* manager = InfrequentQuantManager::Instance()) manager->Subscribe(this, UPDATE_PERIOD, false);
        // A loaded game's unit keeps what it saw when saved: looking now, while the load has
        // spawned only some of the entities, would see fewer than that.
        if (!std::exchange(m_seenLoaded, false)) UpdateVisors();
    }
}

// --- the editor page -----------------------------------------------------------------------------

void Sensor::DDA_Handle() {
    xEntity::eExtender::DDA_Handle();
    if (xDda::SublevelBegin("Sensor")) {
        if (float radius = m_viewRadius; Utility::DDAParamFloat("ViewRadius", &radius) && UnitPageEditAllowed(Owner(), "ViewRadius")) {
            Utility::DDAReadFloat(&radius);
            m_viewRadius = radius;
        }
        xDda::SublevelEnd();
    }
    if (!Utility::DDACloseIfDone()) return;
    if (Utility::DDAFunction function("CreateVisor", xDda::Type<bool>()); function) {
        string name;
        if (Utility::DDAParamString("VisorName", &name)) Utility::DDAReadString(&name);
        if (Utility::DDAFunctionPopContext()) {
            bool created = false;
            if (!UnitPageEditAllowed(Owner(), "CreateVisor")) {
            } else if (FindVisor(name)) {
                xDebug::Warning(1, SOURCE, 200, "Visor " + name + " already exist");
            } else {
                try {
                    CreateVisor(name);
                    created = true;
                } catch (const std::runtime_error& error) {
                    xDebug::Warning(1, SOURCE, 207, error.what());
                }
            }
            Utility::DDAReturnBool(created);
        }
    }
    if (Utility::DDAFunction function("DestroyVisor", xDda::Type<void>()); function) {
        string name;
        if (Utility::DDAParamString("VisorName", &name)) Utility::DDAReadString(&name);
        if (Utility::DDAFunctionPopContext() && UnitPageEditAllowed(Owner(), "DestroyVisor")) {
            try {
                DestroyVisor(name);
            } catch (const std::exception& error) {
                xDebug::Warning(1, SOURCE, 220, error.what());
            }
        }
    }
    if (Utility::DDAFunction function("EnumAllVisors", xDda::Type<void>()); function) {
        if (Utility::DDAFunctionPopContext()) {
            int number = 0;
            for (const auto& visor : m_visors) xConsole::eWriter() << "Visor #" << ++number << " : " << visor->Name() << xConsole::endl;
        }
    }
}

// --- saved state ---------------------------------------------------------------------------------

void Sensor::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    const Sensor* source = Utility::PrototypeAs<Sensor>(prototype);
    Utility::StoreIfDiffers(writer, "updateperiod", *this, source, &Sensor::m_updatePeriod);
    Utility::StoreIfDiffers(writer, "viewradius", *this, source, &Sensor::m_viewRadius);
    StoreSeen(writer);
}

void Sensor::StoreSeen(xIo::xSdl::eWriter& writer) const {
    // What the last update saw is what the unit chooses by until the next one: a resumed game
    // that waited for that update would choose by empty lists. A look that saw nothing is kept
    // too (an empty block): without it the loaded unit would look at once, and a unit that looked
    // before it had its kingdom would see what the straight game sees only at its next update.
    if (!m_hasLooked) return;
    const auto stored = [](const SeenList& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& seen) { return xScene::StoredInMission(seen.Get()); });
    };
    writer.begb("seen") << xIo::xSdl::endl;
    for (int i = 0; i < LIST_COUNT; ++i) {
        if (!stored(m_lists[i])) continue;
        writer.begb(LIST_KEYS[i]) << xIo::xSdl::endl;
        for (const auto& seen : m_lists[i])
            if (xScene::StoredInMission(seen.Get())) Utility::StoreEntityIdLine(writer, seen.Get());
        writer.endbl();
    }
    writer.endbl();
}

void Sensor::LoadSeen(xIo::xSdl::eReader& reader) {
    for (SeenList& list : m_lists) list.clear();
    m_seenLoaded = true;
    m_hasLooked = true;
    // One update fills every list, and each entity it sees goes into the list of its relation: the
    // owner (of its own kingdom) among the fellows only, no entity in two lists.
    std::vector<std::pair<uint32_t, int>> listOf;
    const uint32_t owner = Owner() ? static_cast<uint32_t>(Owner()->Id().Value()) : 0xFFFFFFFFu;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const auto key = std::find(std::begin(LIST_KEYS), std::end(LIST_KEYS), item.Token());
        if (key == std::end(LIST_KEYS)) return;
        item.consumed = 1;
        const int index = static_cast<int>(key - std::begin(LIST_KEYS));
        SeenList& list = m_lists[index];
        while (!reader.End()) {
            const xIo::xSdl::eLexeme at = reader.PeekLexeme();
            eEntityObjectId id;
            if (!Utility::ReadObjectId(reader, id)) continue;
            const auto value = static_cast<uint32_t>(id.Value());
            if (value == owner && index != FELLOWS) reader.FailAt(at, "the unit itself among its " + string(LIST_KEYS[index]));
            const auto seen = std::find_if(listOf.begin(), listOf.end(), [&](const auto& entry) { return entry.first == value; });
            if (seen == listOf.end()) listOf.emplace_back(value, index);
            else if (seen->second != index)
                reader.FailAt(at, "an entity among the " + string(LIST_KEYS[seen->second]) + " and the " + string(LIST_KEYS[index]) + " at once");
            if (xEntity::eEntity* entity = xEntity::Find(id)) list.emplace_back(entity);
        }
    });
}

void Sensor::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("viewradius")) m_viewRadius = it.reader.ReadRadius("viewradius");
    else if (cursor.Accept("updateperiod")) m_updatePeriod = Utility::ReadFiniteFloat(it.reader, "updateperiod");
    else if (cursor.Accept("visors")) LoadVisors(it.reader);
    else if (cursor.Accept("seen")) LoadSeen(it.reader);
    xEntity::eExtender::LoadIt(it);
}

void Sensor::LoadVisors(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;  // the count of older files is passed over
        item.consumed = 1;
        const string name = RegisteredName(item.Token());
        try {
            CreateVisor(name)->Load(reader);
        } catch (const std::runtime_error& error) {
            xDebug::Warning(1, SOURCE, 300, error.what());
        }
    });
}

void Sensor::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const Sensor* source = Utility::PrototypeAs<Sensor>(prototype);
    if (!source || source == this) return;
    m_viewRadius = source->m_viewRadius;
    m_visors.clear();
    for (const auto& visor : source->m_visors) m_visors.push_back(visor->Clone());
    m_updatePeriod = source->m_updatePeriod;
    for (int i = 0; i < LIST_COUNT; ++i) m_lists[i] = source->m_lists[i];
    m_hasLooked = source->m_hasLooked;
}

}  // namespace Game::AI::Vision
