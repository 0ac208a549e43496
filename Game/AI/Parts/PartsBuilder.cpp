#include "Game/AI/Parts/PartsBuilder.h"

#include <algorithm>

#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

PartsBuilder* PartsBuilder::FromEntity(const xEntity::eEntity* entity) { return FindExtender<PartsBuilder>(entity); }

bool PartsBuilder::HasCasting(const xEntity::eEntity* entity) {
    const PartsBuilder* builder = FromEntity(entity);
    return builder && builder->m_hasCasting;
}

void PartsBuilder::AddHero(xEntity::eEntity* hero) {
    if (!hero || m_heroes.Contains(hero)) return;
    const auto empty = std::find(m_heroes.begin(), m_heroes.end(), nullptr);
    if (empty != m_heroes.end())
        *empty = hero;
    else
        m_heroes.push_back(hero);
}

void PartsBuilder::RemoveHero(const xEntity::eEntity* hero) {
    if (hero) m_heroes.Remove(hero);
}

void PartsBuilder::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    if (m_hasCasting) writer["has_casting"] << true << xIo::xSdl::endl;
    writer.begb("heroes") << xIo::xSdl::endl;
    for (const xEntity::eEntity* hero : m_heroes)
        if (hero) Utility::StoreEntityIdLine(writer, hero);
    writer.endbl();
}

void PartsBuilder::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    if (cursor.Accept("has_casting")) {
        reader >> m_hasCasting;
    } else if (cursor.Accept("heroes")) {
        m_heroes.clear();
        // A hero that is gone since the save is dropped: its place would only be taken again.
        while (!reader.End())
            if (xEntity::eEntity* hero = Utility::ReadEntityReference(reader)) AddHero(hero);
    }
    xEntity::eExtender::LoadIt(it);
}

}  // namespace Game::AI
