#pragma once
// What a quest shows in the quest log (page "quest"): "Name" and "Description" (localisation keys,
// shown as their texts), "Quest_type" ("Main", "Additional"), "Kingdom" (a kingdom of the scene or
// blank), "Counter_text", then "Counter_type" ("none", "days", "tags", "raw", "class"), which
// chooses the quest's counter among the registered counter kinds; the counter's own parameters
// follow.
#include <memory>

#include "Game/Kingdoms/Kingdoms.h"
#include "Game/QuestManagement/ScriptCounter.h"
#include "Game/Utility/BrowserDisplayText.h"
#include "Game/Utility/LocalizeBoxDialog.h"
#include "Game/Utility/TriggerParams.h"
#include "engine/dda/Server.h"

namespace Game {

enum SC_Quest_TypeState : int { QT_MAIN = 0, QT_ADDITIONAL = 1 };
enum SC_Quest_CounterType : int { QC_NONE = 0, QC_DAYS = 1, QC_TAGS = 2, QC_RAW = 3, QC_CLASS = 4 };

struct QuestParamName_Name { static constexpr const char* Name() { return "Name"; } };
struct QuestParamName_Description { static constexpr const char* Name() { return "Description"; } };
struct QuestParamName_Type { static constexpr const char* Name() { return "Quest_type"; } };
struct QuestParamName_Kingdom { static constexpr const char* Name() { return "Kingdom"; } };
struct QuestParamName_CounterText { static constexpr const char* Name() { return "Counter_text"; } };
struct QuestParamName_CounterType { static constexpr const char* Name() { return "Counter_type"; } };

class SC_Quest_Data : public xDda::eServer {
public:
    SC_Quest_Data();
    ~SC_Quest_Data() override;

    string DDA_Name() const override { return "quest"; }
    void DDA_Handle() override;

    string& NameKey() { return m_name.Value(); }
    // The shown text of the "Name" key.
    string NameText() const { return TriggerSystem::BrowserDisplayText(m_name.Value()); }
    string& DescriptionKey() { return m_description.Value(); }
    string& CounterTextKey() { return m_counterText.Value(); }
    string& Kingdom() { return m_kingdom.Value(); }
    int& CounterType() { return m_counterType.Value(); }
    int& QuestType() { return m_type.Value(); }
    ScriptCounter* Counter() const { return m_counter.get(); }
    // The counter of the counter type (none when no kind of it is registered).
    void MakeCounter();

private:
    TriggerSystem::DDATemplatedBrowserParam<string, QuestParamName_Name, TriggerSystem::LocalizeBoxDialog> m_name;
    TriggerSystem::DDATemplatedBrowserParam<string, QuestParamName_Description, TriggerSystem::LocalizeBoxDialog> m_description;
    TriggerSystem::DDATemplatedParam<SC_Quest_TypeState, QuestParamName_Type> m_type;
    TriggerSystem::DDATemplatedSelectParam<string, QuestParamName_Kingdom, &Game::GetKingdomsWithSpace> m_kingdom;
    TriggerSystem::DDATemplatedParam<string, QuestParamName_CounterText> m_counterText;
    TriggerSystem::DDATemplatedParam<SC_Quest_CounterType, QuestParamName_CounterType> m_counterType;
    std::unique_ptr<ScriptCounter> m_counter;
};

}  // namespace Game
