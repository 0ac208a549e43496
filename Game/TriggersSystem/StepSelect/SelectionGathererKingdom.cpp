/*
 * Compares the name of the fatherland in an entity's nationality with one stored tag. DDA_Handle
 * exchanges that tag, and Gather and Filter later read it while working on the list
 * CurrentSelection returns, so both do nothing when no selection is running. Gather walks the
 * whole scene list and leaves duplicates to SelectionList::Add; Filter examines only what earlier
 * steps left and also reports each decision.
 */
#include "Game/TriggersSystem/StepSelect/SelectionGathererKingdom.h"

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/TriggersSystem/StepSelect/SelectionList.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/scene/Scene.h"

namespace Game::TriggerSystem {

namespace {

// The kingdom the entity's nationality names, or the empty tag without one.
eTag NationalityKingdom(const xEntity::eEntity* entity) {
    const EntityNationality* nationality = entity ? EntityNationality::Find(entity) : nullptr;
    return nationality ? nationality->GetFatherland().GetName() : eTag();
}

}  // namespace

void SelectionGathererKingdom::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (Utility::DDAParamTag(NAME, &m_value, GathererValueInfo(!m_value.str().empty(), &Game::GetKingdomsWithSpace)))
        Utility::DDAReadTag(&m_value);
}

void SelectionGathererKingdom::Gather() {
    SelectionList* selection = CurrentSelection();
    if (!selection || !xScene::eScene::the) return;
    for (xEntity::eEntity* entity : xScene::eScene::the->Entities()) {
        const EntityNationality* nationality = entity ? EntityNationality::Find(entity) : nullptr;
        // An entity without nationality is not added even when m_value is the empty tag, because
        // the extender itself is tested first.
        if (nationality && nationality->GetFatherland().GetName() == m_value) selection->Add(entity);
    }
}

void SelectionGathererKingdom::Filter() {
    SelectionList* selection = CurrentSelection();
    if (!selection) return;
    selection->RemoveIf([this](xEntity::eEntity* entity) {
        const EntityNationality* nationality = entity ? EntityNationality::Find(entity) : nullptr;
        // Tests the extender rather than comparing the result of NationalityKingdom: that helper
        // turns a missing nationality into the empty tag, which would equal an empty m_value and
        // keep the entity.
        const bool remove = !nationality || nationality->GetFatherland().GetName() != m_value;
        xConsole::eWriter(xConsole::MODE_NORMAL) << "K == " << NationalityKingdom(entity) << "; stored kingdom == " << m_value
                                                 << " result == " << (remove ? "1" : "0") << xConsole::endl;
        return remove;
    });
}

}  // namespace Game::TriggerSystem
