/*
 * Collects the cut-scene type names from their folder whenever the game mode is set, and answers
 * name queries by binary search.
 */
#include "Game/CSS/CSSDataBase.h"

#include "Game/Utility/BinarySearchString.h"
#include <algorithm>

#include "Game/Utility/RawEntitiesInFolder.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"

namespace Game {

namespace {
CSSDataBase* g_instance = nullptr;
}

CSSDataBase::CSSDataBase() { SetHandler(xScene::evGameModeSet, true); }

CSSDataBase::~CSSDataBase() {
    SetHandler(xScene::evGameModeSet, false);
    // Only the registered object clears the pointer, so destroying another one leaves the instance
    // in place.
    if (g_instance == this) g_instance = nullptr;
}

CSSDataBase* CSSDataBase::Instance() { return g_instance; }
void CSSDataBase::SetInstance(CSSDataBase* base) { g_instance = base; }

void CSSDataBase::HandleEvent(const eEvent& event) {
    if (event.Id() == xScene::evGameModeSet) Rebuild();
}

void CSSDataBase::Rebuild() {
    m_names.clear();
    m_names.reserve(8);
    Utility::GetRawEntitiesInFolder(m_names, nullptr, FOLDER);
    // Contains searches by halves and would miss names in an unsorted list.
    std::sort(m_names.begin(), m_names.end());
}

bool CSSDataBase::Contains(std::string_view name) const { return Utility::BinarySearchString(m_names, name); }

}  // namespace Game
