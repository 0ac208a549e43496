#include "Game/QuestManagement/ScriptQuestWrappers.h"

#include "Game/QuestManagement/QuestThreads.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/dda/Value.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/ScriptCompiler.h"
#include "engine/script/Atom.h"
#include "engine/script/AtomTreeData.h"
#include "engine/script/Collection.h"
#include "engine/script/Conversion.h"

namespace Game {

namespace {

// Compiles the component's text into the quest threads' collection; nothing without quest threads
// or when the text does not compile (the engine has reported it).
std::vector<xScript::eAtom*> Compile(xHelper::eTrigger::eComponentBase& component) {
    QuestThreads* threads = QuestThreads::Get();
    if (!threads) return {};
    xHelper::eCompiler compiler;
    string refused;
    if (!component.Prepare(compiler, refused)) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "quest: the item \"" << refused
                                                << "\" holds a text with '\"' or '}' and cannot be compiled" << xConsole::endl;
        return {};
    }
    if (compiler.Text().empty()) return {};  // a reaction without commands runs nothing
    xScript::eChangeCollection use(threads->Collection());
    return xScript::LoadScript(compiler.Text());
}

void SaveAtoms(const std::vector<xScript::eAtom*>& atoms, xIo::xSdl::eWriter& writer) {
    for (xScript::eAtom* atom : atoms) atom->SerializeAtom(writer);
}

// The block beside a condition's {atom} that holds what the atoms below its top atom keep
// between evaluations (a started days counter's count).
constexpr char BELOW[] = "below";

// Hands the "atom" blocks to the atoms in order and, for a condition, its "below" block to the
// atoms under its top atom; other entries are passed over.
void LoadAtoms(const std::vector<xScript::eAtom*>& atoms, xIo::xSdl::eReader& reader, bool condition = false) {
    size_t next = 0;
    while (!reader.End()) {
        const std::string name = reader.PeekBlockName();
        if (next < atoms.size() && name == "atom") {
            atoms[next++]->DeserializeAtom(reader);
        } else if (condition && name == BELOW) {
            xScript::eAtom* below = atoms.empty() ? nullptr : atoms.front();
            if (!below) reader.Fail("a quest condition that does not compile holds no saved atoms below its own");
            reader.EnterBlock();
            xScript::LoadAtomsBelow(*below, reader);
            reader.endb();
        } else {
            reader.SkipBlock(true);
        }
    }
}

std::vector<xScript::eAtom*> One(xScript::eAtom* atom) {
    return atom ? std::vector<xScript::eAtom*>{atom} : std::vector<xScript::eAtom*>{};
}

}  // namespace

QuestConditionFactory& ConditionFactory() {
    static QuestConditionFactory factory = []() -> QuestComponent::Condition* { return new ScriptQuestConditionWrapper; };
    return factory;
}

QuestActionFactory& ActionFactory() {
    static QuestActionFactory factory = []() -> QuestComponent::Action* { return new ScriptQuestActionWrapper; };
    return factory;
}

ScriptQuestConditionWrapper::ScriptQuestConditionWrapper()
    : m_condition(xHelper::eTrigger::eCondition::Create("script")) {}

ScriptQuestConditionWrapper::~ScriptQuestConditionWrapper() = default;

void ScriptQuestConditionWrapper::Search(xHelper::eSearch& search) {
    if (m_condition) m_condition->Search(search);
}

void ScriptQuestConditionWrapper::Prepare() {
    if (!m_atom) Reset();
}

void ScriptQuestConditionWrapper::Reset() {
    if (m_condition) m_condition->Reset();
    // The atom compiled again replaces this one, which goes once nothing runs it.
    if (QuestThreads* threads = QuestThreads::Get(); threads && m_atom) threads->Retire(m_atom);
    m_atom = nullptr;
    Build();
}

void ScriptQuestConditionWrapper::Build() {
    if (m_atom || !m_condition) return;
    m_condition->Reset();
    const std::vector<xScript::eAtom*> code = Compile(*m_condition);
    m_atom = code.size() == 1 ? code.front() : nullptr;
}

bool ScriptQuestConditionWrapper::IsEmpty() const { return !m_condition || m_condition->Terms().Count() == 0; }

bool ScriptQuestConditionWrapper::Evaluate() {
    xDda::eValue value;
    // The atom runs even for an empty condition: its terms may count what they see.
    if (QuestThreads* threads = QuestThreads::Get()) threads->Run(One(m_atom), &value);
    if (IsEmpty()) return false;
    bool result = false;
    return xScript::xConversion::Get(value, result) && result;
}

void ScriptQuestConditionWrapper::Load(xIo::xSdl::eReader& reader) {
    Build();
    LoadAtoms(One(m_atom), reader, true);
}

void ScriptQuestConditionWrapper::Save(xIo::xSdl::eWriter& writer) const {
    SaveAtoms(One(m_atom), writer);
    // The condition runs afresh at every evaluation, so no stack holds what its terms count.
    if (m_atom) xScript::StoreAtomsBelow(*m_atom, writer, BELOW);
}

ScriptQuestActionWrapper::ScriptQuestActionWrapper() : m_action(xHelper::eTrigger::eAction::Create("script")) {}

ScriptQuestActionWrapper::~ScriptQuestActionWrapper() = default;

void ScriptQuestActionWrapper::Execute() {
    if (QuestThreads* threads = QuestThreads::Get()) threads->Run(m_code, nullptr);
}

void ScriptQuestActionWrapper::Build() {
    if (m_built || !m_action) return;
    m_code = Compile(*m_action);
    m_built = QuestThreads::Get() != nullptr;
}

void ScriptQuestActionWrapper::Search(xHelper::eSearch& search) {
    if (m_action) m_action->Search(search);
}

void ScriptQuestActionWrapper::Load(xIo::xSdl::eReader& reader) {
    Build();
    LoadAtoms(m_code, reader);
}

void ScriptQuestActionWrapper::Save(xIo::xSdl::eWriter& writer) const { SaveAtoms(m_code, writer); }

}  // namespace Game
