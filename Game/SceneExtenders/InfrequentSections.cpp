/*
 * Carries the game-time sections through a save in two stages. StoreTo writes them straight from
 * the live manager, but LoadFrom only parses and checks them into m_saved. The load-end event then
 * turns entity ids and extender names into live subscribers and hands the sections to
 * RestoreSections, which moves only members that have subscribed by then. Init has to run first,
 * since it asks for that event.
 */
#include "Game/SceneExtenders/InfrequentSections.h"

#include <cmath>
#include <string>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Extender.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"

namespace Game {

void InfrequentSections::StoreTo(xIo::xSdl::eWriter& writer, int) {
    const InfrequentQuantManager* manager = InfrequentQuantManager::Instance();
    if (!manager) return;
    for (const auto& section : manager->Sections(false)) {
        // Only what a load can find again: the stored entities' extenders. A section without such
        // members (emptied, or of interface panels only) has nothing to put back.
        std::vector<std::pair<int, std::string>> named;
        // Members are written in list order, because a section runs them last to first and the
        // restored one should do the same.
        const auto& members = section->GetMembers();
        for (int i = 0; i < members.Size(); ++i) {
            // A subscriber that is no entity extender casts to null, so it gets no owner and the
            // test below skips it.
            const auto* extender = dynamic_cast<const xEntity::eExtender*>(members[i]);
            const xEntity::eEntity* owner = extender ? extender->Owner() : nullptr;
            if (!owner || owner->Deleted() || owner->Raw() || !owner->Storeable()) continue;
            named.emplace_back(static_cast<int>(owner->Id().Value()), extender->ExtenderName());
        }
        if (named.empty()) continue;
        writer["section"] << section->Period() << static_cast<unsigned>(section->GameDue());
        // Id and name pairs run to the end of the list with no count before them, so LoadFrom
        // reads pairs until the list ends.
        for (const auto& [id, name] : named) writer << id << name;
        writer << xIo::xSdl::endl;
    }
}

void InfrequentSections::LoadFrom(xIo::xSdl::eReader& reader, int) {
    std::vector<Saved> sections;
    reader.WalkKnown(NAME, [&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named() || it.Token() != "section") return;
        it.consumed = 1;
        it.reader.ListItem();
        Saved section;
        reader >> section.period;
        // NaN or infinity would never compare equal in SamePeriod, so such a section could not
        // take over any members.
        if (!std::isfinite(section.period) || !(section.period > 0.0f)) reader.Fail("a section's period must be a number above 0");
        unsigned due = 0;
        reader >> due;
        section.due = due;
        while (!reader.End()) {
            int id = 0;
            std::string extender;
            reader >> id >> extender;
            // Checked while the id is still an int: the cast below would turn 65536 into 0 and
            // name another entity.
            if (id < 0 || id >= 65535) reader.Fail("a section member's entity id must be from 0 to 65534");
            // Tested before the member is added, so the sixteenth passes and a seventeenth is
            // refused.
            if (static_cast<int>(section.members.size()) >= InfrequentQuantManager::SECTION_CAPACITY)
                reader.Fail("a section holds at most " + std::to_string(InfrequentQuantManager::SECTION_CAPACITY) + " members");
            section.members.push_back({static_cast<unsigned short>(id), extender});
        }
        sections.push_back(std::move(section));
    });
    m_saved = std::move(sections);
}

void InfrequentSections::Init() { SetHandler(xScene::EV_LOAD_END, true); }

void InfrequentSections::HandleEvent(const eEvent& event) {
    if (event.Id() != xScene::EV_LOAD_END || m_saved.empty()) return;
    // Taken out before the checks below, so the saved sections are used up even without a manager
    // or scene, and a second load end finds nothing to apply.
    const std::vector<Saved> saved = std::move(m_saved);
    m_saved.clear();
    InfrequentQuantManager* manager = InfrequentQuantManager::Instance();
    const xScene::eScene* scene = xScene::eScene::the;
    if (!manager || !scene) return;
    std::vector<InfrequentQuantManager::RestoredSection> sections;
    for (const Saved& from : saved) {
        InfrequentQuantManager::RestoredSection section{from.period, from.due, {}};
        for (const auto& [id, name] : from.members) {
            xEntity::eEntity* entity = scene->FindEntity(id);
            xEntity::eExtender* extender = entity ? entity->Extenders().Find(name) : nullptr;
            // A missing entity, a missing extender or one that is no subscriber is passed over.
            // The section is handed on even if that leaves it empty, and the manager deletes it at
            // its next processing.
            if (auto* member = dynamic_cast<InfrequentQuantSubscriber*>(extender)) section.members.push_back(member);
        }
        sections.push_back(std::move(section));
    }
    manager->RestoreSections(sections);
}

const xScene::eExtender::eIR_Info& InfrequentSections::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<InfrequentSections>();
}

}  // namespace Game
