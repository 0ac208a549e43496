#pragma once
// Hand-built campaigns, a checker that answers from the campaign's own states, and a message-box
// handler that lets failed checks go on and turns fatal errors into exceptions.
#include <initializer_list>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Campaigns/Campaign.h"
#include "engine/platform/MessageBox.h"

namespace CampaignTest {

struct FatalErrorThrown : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Failed checks answer Cancel (the program goes on) and are remembered; a fatal error throws.
class TestBoxes {
public:
    TestBoxes() {
        xPlatform::SetMessageBoxHandler([this](const xPlatform::eMessageBoxRequest& box) -> int {
            if (box.kind == xPlatform::eBoxKind::Fatal)
                throw FatalErrorThrown(box.text);
            asserts.push_back(box.text);
            return xPlatform::IDCANCEL;
        });
    }
    ~TestBoxes() { xPlatform::SetMessageBoxHandler({}); }
    TestBoxes(const TestBoxes&) = delete;
    TestBoxes& operator=(const TestBoxes&) = delete;

    std::vector<std::string> asserts;
};

// Answers like the campaigns manager: a level is complete when the campaign says so; quests are
// done when the test says so.
class StateChecker final : public Campaigns::IExtraConditionsChecker {
public:
    explicit StateChecker(const Campaigns::Campaign& campaign) : m_campaign(campaign) {}

    bool IsLevelComplete(StdLib::PoolRef levelName) override {
        const Campaigns::Level* level = m_campaign.FindLevel(levelName);
        return level == nullptr || level->IsCompleted();
    }
    bool IsQuestDone(StdLib::PoolRef questName) override {
        return doneQuests.count(std::string(m_campaign.Text(questName))) > 0;
    }

    std::set<std::string> doneQuests;

private:
    const Campaigns::Campaign& m_campaign;
};

// Adds levels by name and links them by name.
class CampaignBuilder {
public:
    explicit CampaignBuilder(Campaigns::Campaign& campaign) : m_campaign(campaign) {}

    Campaigns::Level& Level(std::string_view name, bool root = false) {
        Campaigns::Level level;
        level.levelName = m_campaign.charPool.Intern(name);
        level.root = root;
        level.assignRules.assignAllUnitsCorpse = m_campaign.charPool.Intern("units");
        level.assignRules.assignAllMoneyCorpse = m_campaign.charPool.Intern("money");
        m_campaign.AddLevel(level);
        return *m_campaign.FindLevel(name);
    }
    void Link(std::string_view parent, std::initializer_list<std::string_view> children) {
        Campaigns::LevelIndexList indices;
        for (std::string_view child : children) indices.Add(Index(child));
        m_campaign.LevelAt(Index(parent)).SetChildren(m_campaign.levels, indices);
        m_campaign.ValidateLinks();
    }
    int32_t Index(std::string_view name) const { return m_campaign.FindLevel(name)->IndexIn(m_campaign.levels); }

private:
    Campaigns::Campaign& m_campaign;
};

inline std::vector<std::string> Names(const Campaigns::Campaign& campaign, const Campaigns::Campaign::LevelPtrList& list) {
    std::vector<std::string> names;
    for (const Campaigns::Level* level : list) names.emplace_back(campaign.Text(level->levelName));
    return names;
}

}  // namespace CampaignTest
