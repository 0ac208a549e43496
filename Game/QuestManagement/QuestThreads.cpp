/*
 * Runs quest atoms as threads of one script instance and frees atoms once no thread runs them. Run
 * starts threads, Quant clears away what has ended, and Retire puts off freeing an atom still in
 * use. The object also calls the quest list's Init, either when game mode is set or when a saved
 * state is loaded.
 */
#include "Game/QuestManagement/QuestThreads.h"

#include <algorithm>

#include "Game/QuestManagement/QuestScriptBase.h"
#include "Game/QuestManagement/Quests.h"
#include "engine/core/Event.h"
#include "engine/script/Stack.h"

namespace Game {

xScene::eExtender::eIR_Info QuestThreads::static_info;

QuestThreads* QuestThreads::Get() { return SE_Get<QuestThreads>(static_info); }

QuestThreads::QuestThreads()
    : m_collection(std::make_unique<xScript::eCollection>(QuestScriptBase(), true)),
      m_instance(std::make_unique<xScript::eInstance>(QuestScriptBase(), m_collection.get())) {
    SetHandler(EV_GAME_MODE_SET, true);
}

QuestThreads::~QuestThreads() {
    // The threads run the collection's atoms: they go first.
    m_instance.reset();
    m_collection.reset();
}

void QuestThreads::Run(const std::vector<xScript::eAtom*>& code, xDda::eValue* result) {
    if (code.empty()) return;
    auto stack = xScript::eStack::Create(m_instance.get());
    stack->SetCode(code);
    const xScript::eExecId id = m_instance->Execute(std::move(stack), false, result);
    // A negative id is no thread to follow and is not kept.
    if (id >= 0) m_running.push_back(id);
}

void QuestThreads::Quant(unsigned) {
    // Checkup goes first, so the sweeps below see the state it leaves behind.
    m_instance->Checkup();
    if (!m_running.empty()) std::erase_if(m_running, [&](xScript::eExecId id) { return !m_instance->Executing(id); });
    // Free is tried only when no thread runs the atom; if it refuses, the atom stays listed for
    // the next quant.
    if (!m_retiring.empty())
        std::erase_if(m_retiring, [&](xScript::eAtom* atom) { return !m_instance->Runs(atom) && m_collection->Free(atom); });
}

void QuestThreads::Retire(xScript::eAtom* atom) {
    // Null and atoms of other collections are ignored.
    if (!atom || m_collection->IndexOf(atom) < 0) return;
    if (m_instance->Runs(atom)) {
        m_retiring.push_back(atom);
        return;
    }
    m_collection->Free(atom);
}

void QuestThreads::Destroy() {
    m_instance->StopAll();
    m_running.clear();
    m_retiring.clear();
}

void QuestThreads::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_GAME_MODE_SET)
        if (Quests* quests = Quests::Get()) quests->Init();
}

void QuestThreads::LoadFrom(xIo::xSdl::eReader& reader, int place) {
    if (place != xScene::PLACE_STATE) return;
    if (Quests* quests = Quests::Get()) quests->Init();
    // A loaded game is prepared here, not again when game mode is set.
    SetHandler(EV_GAME_MODE_SET, false);
    m_instance->Load(reader);
    m_running = m_instance->ThreadIds();
}

void QuestThreads::StoreTo(xIo::xSdl::eWriter& writer, int place) {
    if (place == xScene::PLACE_STATE) m_instance->Store(writer);
}

}  // namespace Game
