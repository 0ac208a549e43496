// A level as a node of its campaign file.
#include <string>

#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignXml.h"
#include "Game/Campaigns/Level.h"
#include "StdLibrary/Std/StringCase.h"
#include "txml/Node.h"

namespace Campaigns {
namespace {

// Textures used when a file names no active button: the plain one for levels without a grade
// condition, the bonus one for graded levels.
constexpr const char* kPlainButton = "but_battle_next_n";
constexpr const char* kBonusButton = "but_battle_bonus_next_n";

struct NamedValue {
    const char* name;
    int32_t value;
};
// Load and Store share these tables, so a changed word alters both what is written and which
// existing files are understood.
constexpr NamedValue kGrades[] = {
    {"goldVictory", Level::resultGold}, {"silverVictory", Level::resultSilver}, {"bronzeVictory", Level::resultBronze}};
constexpr NamedValue kOperators[] = {{"AND", Level::operatorAnd}, {"OR", Level::operatorOr}};

// Words are compared exactly; an unknown word gives `none`.
template <size_t N>
int32_t ValueOf(const std::string& word, const NamedValue (&table)[N], int32_t none) {
    for (const NamedValue& entry : table)
        if (word == entry.name)
            return entry.value;
    return none;
}

// Reverses ValueOf for listed values: resultSilver (2) gives "silverVictory", which ValueOf turns
// back into 2. Values that are not in the table, such as conditionNone, fall through to the last
// return.
template <size_t N>
const char* WordOf(int32_t value, const NamedValue (&table)[N]) {
    for (const NamedValue& entry : table)
        if (value == entry.value)
            return entry.name;
    return "";
}

// Both lists are cleared first because reading only appends; otherwise conditions from an earlier
// load would remain.
void LoadExtraConditions(const TXML::Node& node, StdLib::CharPool& pool, Level& level) {
    level.levelsToComplete.Clear();
    CampaignXml::AppendValues(node.GetExistingNode("LevelsToComplete"), pool, level.levelsToComplete);
    const TXML::Node& quests = node.GetExistingNode("QuestsToComplete");
    level.questsToComplete.Clear();
    // The list has a fixed capacity, so the count is checked before the first entry is added.
    CampaignXml::CheckRoom(quests.GetNodeCount(), kMaxQuestsToComplete);
    for (int i = 0; i < quests.GetNodeCount(); ++i) {
        // Entries are taken by position and their node names are not looked at; only the values
        // inside count.
        const TXML::Node& entry = quests.GetNode(i);
        Level::QuestCompleteType quest;
        quest.questName = CampaignXml::InternString(entry, "name", pool);
        quest.done = entry.GetBool("done");
        Assert(!quest.questName.IsEmpty());
        level.questsToComplete.Add(quest);
    }
    // The match is exact, so "and" in lower case gives operatorNone, under which
    // CheckExtraConditions lets the level open whatever its conditions say.
    level.conditionsOperator = ValueOf(node.GetString("operator"), kOperators, Level::operatorNone);
}

// The keys must stay the same as those LoadExtraConditions reads: "name" and "done" in an entry,
// "operator" on the node itself.
void StoreExtraConditions(TXML::Node& node, const Level& level, const StdLib::CharPool& pool) {
    CampaignXml::StoreValues(CampaignXml::FreshNode(node, "LevelsToComplete"), "level", level.levelsToComplete, pool);
    TXML::Node& quests = CampaignXml::FreshNode(node, "QuestsToComplete");
    for (const Level::QuestCompleteType& quest : level.questsToComplete) {
        TXML::Node& entry = quests.AddNode("Quest");
        entry.AddString("name", pool.ToString(quest.questName));
        entry.AddBool("done", quest.done);
    }
    node.SetString("operator", WordOf(level.conditionsOperator, kOperators));
}

// A button texture that differs from both defaults is written; a default one follows the grade.
bool IsOwnButton(std::string_view texture) {
    return !StdLib::EqualsIgnoringCase(texture, kPlainButton) && !StdLib::EqualsIgnoringCase(texture, kBonusButton);
}

}  // namespace

// The order of reading matters, as some defaults come from values read earlier: the folder from
// the name, the active button from the grade, the passed button from the active one. The level's
// links are not read here.
void Level::Load(const TXML::Node& node, StdLib::CharPool& pool) {
    const std::string name = node.GetString("name");
    levelName = pool.Intern(name);
    levelTrueFolder = pool.Intern(node.GetString("trueFolder", name));
    root = node.GetBool("root");
    hasAftermath = node.GetBool("hasAftermath", true);
    hasStartingShop = node.GetBool("hasStartingShop", true);
    showOnStrategicMap = node.GetBool("showOnStrategicMap", true);
    isMovieOnly = node.GetBool("isMovieOnly", false);
    hidden = node.GetBool("hidden", false);
    repeatable = node.GetBool("repeatable", true);
    // A missing or unknown word gives conditionNone. This has to be known before the default
    // button is chosen below.
    condition = ValueOf(node.GetString("condition", std::string()), kGrades, conditionNone);
    // Version 1 files have no such node, so it is optional. Without it the operator and both lists
    // stay as they were before the call; in a new level the operator is operatorNone.
    if (const TXML::Node* extra = node.FindNodePtr("ExtraConditions"))
        LoadExtraConditions(*extra, pool, *this);

    const int location = node.FindValue("location");
    // FindValue gives an index, so 0 is a valid find and only a negative number means the value is
    // absent. The level then sits at the middle of the map.
    const TXML::Point2 point = location >= 0 ? node.GetPoint2(location) : TXML::Point2{0.5f, 0.5f};
    locationX = point.x;
    locationY = point.y;
    levelPicture = CampaignXml::InternUpper(node.GetString("image"), pool);
    const std::string buttonActive =
        node.GetString("buttonActive", condition == conditionNone ? kPlainButton : kBonusButton);
    levelButtonActive = pool.Intern(buttonActive);
    // A file that names only buttonActive gets that texture for both states; one that names
    // neither gets the grade's default for both.
    levelButtonPassed = pool.Intern(node.GetString("buttonPassed", buttonActive));

    const TXML::Node& corpses = node.GetExistingNode("CorpsesToPlay");
    corpsesToPlay.Clear();
    // Checked before appending, because corpsesToPlay can't grow past kMaxCorpses.
    CampaignXml::CheckRoom(corpses.GetValueCount(), kMaxCorpses);
    CampaignXml::AppendValues(corpses, pool, corpsesToPlay);
    assignRules.Load(node.GetExistingNode("OnLevelComplete"), pool);
}

// Writes the level's design, not its progress: state and lastCompleteResult are left out, though
// the hidden mark is included.
void Level::Store(TXML::Node& node, int32_t version, const Campaign& campaign) const {
    node.CheckName("Level");
    const StdLib::CharPool& pool = campaign.charPool;
    node.SetString("name", pool.ToString(levelName));
    node.SetBool("root", root);
    node.SetString("condition", WordOf(condition, kGrades));
    node.SetString("image", pool.ToString(levelPicture));
    node.SetString("trueFolder", pool.ToString(levelTrueFolder));
    node.SetPoint2("location", TXML::Point2{locationX, locationY});
    if (IsOwnButton(pool.View(levelButtonActive)))
        node.SetString("buttonActive", pool.ToString(levelButtonActive));
    if (IsOwnButton(pool.View(levelButtonPassed)))
        node.SetString("buttonPassed", pool.ToString(levelButtonPassed));
    node.SetBool("hasAftermath", hasAftermath);
    node.SetBool("showOnStrategicMap", showOnStrategicMap);
    node.SetBool("hasStartingShop", hasStartingShop);
    node.SetBool("isMovieOnly", isMovieOnly);
    node.SetBool("hidden", hidden);
    // What version 1 drops comes back as a default: a level with repeatable = false, stored as
    // version 1, loads as repeatable because Load assumes true.
    if (version > 1) {
        node.SetBool("repeatable", repeatable);
        StoreExtraConditions(CampaignXml::FreshNode(node, "ExtraConditions"), *this, pool);
    }
    CampaignXml::StoreValues(CampaignXml::FreshNode(node, "CorpsesToPlay"), "useCorpse", corpsesToPlay, pool);
    assignRules.Store(CampaignXml::FreshNode(node, "OnLevelComplete"), pool);
    // Slot indices mean nothing outside the table in memory, so children are written by name,
    // looked up through the campaign. Renaming a level therefore changes what its parents store.
    TXML::Node& next = CampaignXml::FreshNode(node, "NextLevelSet");
    for (int32_t child : children) next.AddString("nextLevel", pool.ToString(campaign.LevelAt(child).levelName));
}

}  // namespace Campaigns
