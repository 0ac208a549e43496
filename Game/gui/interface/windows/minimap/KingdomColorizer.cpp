#include "Game/gui/interface/windows/minimap/KingdomColorizer.h"

#include "Game/EntityExtenders/EntityToString.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"

namespace Game {

void KingdomColorizer::Reset() {
    m_colours.clear();
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!kingdoms) return;
    for (int index = 0; index < kingdoms->Count(); ++index)
        if (const Kingdom* kingdom = kingdoms->GetKingdomAt(index))
            m_colours[KingdomDescriptor(kingdom->GetName())] = kingdom->GetColor();
}

bool KingdomColorizer::GetColour(const KingdomDescriptor& kingdom, GUI::Color& colour) const {
    const auto found = m_colours.find(kingdom);
    if (found != m_colours.end()) {
        colour = GUI::Color::FromPacked(found->second);
        return true;
    }
    // A kingdom the mission gained after the colours were taken (a load into the running level)
    // has its colour all the same.
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (const Kingdom* live = kingdoms ? kingdoms->FindKingdom(kingdom) : nullptr) {
        colour = GUI::Color::FromPacked(live->GetColor());
        return true;
    }
    // Only the picture lacks a colour: a warning, not an error that fails the command that drew it.
    xConsole::eWriter(xConsole::MODE_INFO) << "colorizer does not contain color for the entity nation!" << xConsole::endl;
    return false;
}

bool KingdomColorizer::GetEntityColour(const xEntity::eEntity* entity, GUI::Color& colour) const {
    const EntityNationality* nationality = FindExtender<EntityNationality>(entity);
    if (!nationality || !nationality->HasFatherland()) {
        xConsole::eWriter writer(xConsole::MODE_ERROR);
        writer << "entity nation is NULL! (id: ";
        if (entity) Utility::WriteEntityRawId(writer, entity->RawId());
        writer << ")" << xConsole::endl;
        return false;
    }
    return GetColour(nationality->GetFatherland(), colour);
}

}  // namespace Game
