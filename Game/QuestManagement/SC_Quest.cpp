/*
 * Runs one quest from waiting through launched to won or lost. Update() is the driver: it tests
 * the launch condition, then the victory and defeat conditions, and hands the outcome to Finish(),
 * which runs the reaction and announces the result. Prepare() readies the conditions and reactions
 * before polling, and Reset() takes the quest back to waiting. Stored data is split: DDA_Handle()
 * carries the definition with the launched flag and state, while Save() and Load() carry the
 * running state of the components and the launch time.
 */
#include "Game/QuestManagement/SC_Quest.h"

#include "Game/Kingdoms/Kingdoms.h"
#include "Game/QuestManagement/QuestBannerManager.h"
#include "Game/QuestManagement/ScriptQuestWrappers.h"
#include "Game/QuestManagement/SearchQuestBanner.h"
#include "Game/Utility/DDATemplatedParam.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/dda/Context.h"
#include "engine/dda/Declare.h"
#include "engine/dda/Exchange.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

bool StoredDataRequest() {
    const xDda::eContext* ctx = xDda::eContext::current;
    return ctx && (ctx->RequireLoad() || ctx->RequireStore());
}

// A null server still opens and closes the sub-level, which leaves an empty one. SublevelEnd() is
// called only after a SublevelBegin() that returned true.
void Sublevel(const char* name, xDda::eServer* server) {
    if (!xDda::SublevelBegin(name)) return;
    if (server) server->DDA_Handle();
    xDda::SublevelEnd();
}

}  // namespace

// Each factory call has to yield an object, since the other methods use all five components
// without a null test.
SC_Quest::SC_Quest()
    : m_launchCondition(ConditionFactory()()),
      m_victoryCondition(ConditionFactory()()),
      m_defeatCondition(ConditionFactory()()),
      m_victoryReaction(ActionFactory()()),
      m_defeatReaction(ActionFactory()()) {}

SC_Quest::~SC_Quest() = default;

void SC_Quest::DDA_Handle() {
    // The editor shows a quest's parts on their own pages; here only stored data passes.
    if (!StoredDataRequest()) return;
    xDda::Exchange("launched", m_launched);
    Utility::ExchangeEnum("state", m_state, xEnumWithNames::eTable<QuestState>::Get());
    Sublevel("launch_condition", m_launchCondition->Server());
    Sublevel("victory_condition", m_victoryCondition->Server());
    Sublevel("defeat_condition", m_defeatCondition->Server());
    Sublevel("victory_reaction", m_victoryReaction->Server());
    Sublevel("defeat_reaction", m_defeatReaction->Server());
    Sublevel("quest_data", &m_data);
    Sublevel("atoms_data", nullptr);
}

KingdomDescriptor SC_Quest::GetKingdom() {
    const string& name = m_data.Kingdom();
    // An empty name and one made of spaces both count as blank; any other name is passed on
    // untrimmed.
    if (name.find_first_not_of(' ') == string::npos) return KingdomDescriptor();
    return KingdomDescriptor(eTag(name));
}

Kingdom* SC_Quest::QuestKingdom() {
    const Kingdoms* kingdoms = Kingdoms::Get();
    return kingdoms ? kingdoms->FindKingdomByName(m_data.Kingdom()) : nullptr;
}

void SC_Quest::Update() {
    if (m_state != QS_ACTIVE || m_turnedOff) return;
    // There is no return after a launch, so a quest whose victory condition already holds is
    // launched and finished in the same poll.
    if (!m_launched && m_launchCondition->Evaluate()) {
        eEvent(EV_QUEST_LAUNCHED, new QuestLaunchedData(m_data.NameText(), QuestKingdom())).Send();
        Launch();
        ShowBanners();
    }
    if (!m_launched) return;
    if (ScriptCounter* counter = m_data.Counter()) counter->Update();
    // Victory is tested first: when both conditions hold in one poll the quest is won, and the
    // defeat condition is not evaluated.
    if (m_victoryCondition->Evaluate())
        Finish(*m_victoryReaction, QS_VICTORY, 0);
    else if (m_defeatCondition->Evaluate())
        Finish(*m_defeatReaction, QS_DEFEAT, 1);
}

// State and result are numbered differently: a victory sets state 1 and reports 0, a defeat sets
// state 2 and reports 1. The state is set before the event goes out, so a receiver that asks for
// State() gets the outcome.
void SC_Quest::Finish(Action& reaction, int state, int result) {
    HideBanners();
    reaction.Execute();
    m_state = state;
    eEvent(EV_QUEST_FINISHED, new QuestFinishedData(m_data.NameText(), result, QuestKingdom())).Send();
}

void SC_Quest::Launch() {
    m_launched = true;
    if (ScriptCounter* counter = m_data.Counter()) counter->Start();
    m_launchTime = eQuantImpl::current;
}

void SC_Quest::Prepare() {
    m_launchCondition->Prepare();
    m_victoryCondition->Prepare();
    m_defeatCondition->Prepare();
    m_victoryCondition->Prepare();
    m_defeatCondition->Prepare();
    m_victoryReaction->Build();
    m_defeatReaction->Build();
    // Start() makes a days counter count from 0 again, so one that is already started is left
    // alone.
    if (ScriptCounter* counter = m_data.Counter(); counter && !counter->Started()) counter->Start();
}

// After this Update() waits for the launch condition again, and the next Launch() restarts the
// counter and overwrites the launch time.
void SC_Quest::Reset() {
    m_launched = false;
    m_launchCondition->Reset();
    m_victoryCondition->Reset();
    m_defeatCondition->Reset();
    if (ScriptCounter* counter = m_data.Counter()) counter->Start();
    m_state = QS_ACTIVE;
}

// Turning off keeps the launched flag and state, and Update() just returns early. Turning on
// resets even a quest that was not off, so its progress is lost.
void SC_Quest::SetTurnedOff(bool off) {
    m_turnedOff = off;
    if (!off) Reset();
}

void SC_Quest::ShowBanners() {
    QuestBannerManager* manager = QuestBannerManager::Get();
    if (!manager) return;
    SearchQuestBanner search;
    m_victoryCondition->Search(search);
    for (QuestBanner* banner : search.Found()) manager->AddBanner(banner);
}

void SC_Quest::HideBanners() {
    QuestBannerManager* manager = QuestBannerManager::Get();
    if (!manager) return;
    SearchQuestBanner search;
    // The banners are searched for again, not remembered from ShowBanners(), so the removal relies
    // on the victory condition still yielding the same ones.
    m_victoryCondition->Search(search);
    for (QuestBanner* banner : search.Found()) manager->RemoveBanner(banner);
}

// Save() and Load() share this table, so the names are part of the saved format. The pointers are
// borrowed from the quest.
std::array<std::pair<const char*, Utility::ISDLSerialized*>, 5> SC_Quest::SavedParts() const {
    return {{{"l_c", m_launchCondition.get()},
             {"v_c", m_victoryCondition.get()},
             {"d_c", m_defeatCondition.get()},
             {"v_r", m_victoryReaction.get()},
             {"d_r", m_defeatReaction.get()}}};
}

void SC_Quest::Save(xIo::xSdl::eWriter& writer) const {
    for (const auto& [name, part] : SavedParts()) {
        writer.begb(name);
        part->Save(writer);
        writer.endbl();
    }
    writer["launch_time"] << static_cast<unsigned int>(m_launchTime) << xIo::xSdl::endl;
}

void SC_Quest::Load(xIo::xSdl::eReader& reader) {
    // Blocks are matched by name, in any order; a component without a block keeps the state it
    // had.
    const auto parts = SavedParts();
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        if (item.Token() == "launch_time") {
            item.consumed = 1;
            unsigned int time = 0;
            reader >> time;
            m_launchTime = time;
            return;
        }
        for (const auto& [name, part] : parts) {
            if (item.Token() != name) continue;
            item.consumed = 1;
            part->Load(reader);
            return;
        }
    });
}

}  // namespace Game
