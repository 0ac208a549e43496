/*
 * Reads, writes and checks what a finished level hands on. Load interns the texts into the
 * campaign's pool and turns faults found in the rules into TXML errors with a common heading,
 * using a private exception for faults that are about meaning rather than file structure. Store
 * writes the same keys back from the same pool. References are only positions, so the pool passed
 * to Store and ValidateLinks has to be the one used for loading.
 */
#include "Game/Campaigns/OnCompleteAssignRules.h"

#include "Game/Campaigns/CampaignXml.h"
#include "StdLibrary/Std/Assert.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace Campaigns {
namespace {

using Rules = StackArray<OnCompleteAssignRules::AssignRule, kMaxAssignRules>;

// Not a TXML error itself: Load catches it and adds the heading, so code that throws it must run
// inside Load's try block.
struct RuleFailed {
    const char* text;
};

// Serves units and artefacts alike, so the error texts about unit names also appear for a faulty
// artefact entry. Rules read before a fault stay in the list.
void LoadRules(const TXML::Node& parent, StdLib::CharPool& pool, Rules& rules) {
    rules.Clear();
    CampaignXml::CheckRoom(parent.GetNodeCount(), kMaxAssignRules);
    for (int i = 0; i < parent.GetNodeCount(); ++i) {
        const TXML::Node& node = parent.GetNode(i);
        OnCompleteAssignRules::AssignRule rule;
        rule.name = CampaignXml::InternString(node, "name", pool);
        rule.corpse = CampaignXml::InternString(node, "corpse", pool);
        if (rule.name.IsEmpty())
            throw RuleFailed{"Empty unit names are not available"};
        if (rule.corpse.IsEmpty())
            throw RuleFailed{"Empty corpses for assign units are not available"};
        rules.Add(rule);
    }
}

// `entryName` only labels the entries; LoadRules goes by position and by the keys "name" and
// "corpse", which must match there.
void StoreRules(TXML::Node& node, const char* entryName, const Rules& rules, const StdLib::CharPool& pool) {
    for (const OnCompleteAssignRules::AssignRule& rule : rules) {
        TXML::Node& entry = node.AddNode(entryName);
        entry.AddString("name", pool.ToString(rule.name));
        entry.AddString("corpse", pool.ToString(rule.corpse));
    }
}

}  // namespace

// Called by Level::ValidateLinks with the campaign's pool. It looks at positions in the pool only,
// not at whether a named corpse or level exists.
void OnCompleteAssignRules::ValidateLinks(const StdLib::CharPool& pool) const {
    Assert(pool.IsIn(assignAllUnitsCorpse));
    Assert(pool.IsIn(assignAllMoneyCorpse));
    Assert(pool.IsIn(assignAllArtefactsCorpse));
    for (const AssignRule& rule : unitRules) {
        Assert(pool.IsIn(rule.name));
        Assert(pool.IsIn(rule.corpse));
    }
    for (const AssignRule& rule : artefactRules) {
        Assert(pool.IsIn(rule.name));
        Assert(pool.IsIn(rule.corpse));
    }
    for (const StdLib::PoolRef& level : showLevels) Assert(pool.IsIn(level));
    Assert(pool.IsIn(openCrown));
}

void OnCompleteAssignRules::Load(const TXML::Node& node, StdLib::CharPool& pool) {
    if (!node.IsName("OnLevelComplete"))
        throw TXML::ENodeNameCheckFailed(node, "OnLevelComplete");
    // Fields are filled as they are read, so after an error the rules can be a mix of new and old
    // values and should not be used.
    try {
        assignAllUnitsCorpse = CampaignXml::InternString(node, "assignAllUnitsCorpse", pool);
        assignAllMoneyCorpse = CampaignXml::InternString(node, "assignAllMoneyCorpse", pool);
        assignAllArtefactsCorpse = CampaignXml::InternString(node, "assignAllArtefactsCorpse", pool);
        openCrown = pool.Intern(node.GetString("openCrown", std::string()));
        // Units and money need a destination. The artefact corpse and the crown may be empty and
        // so are not tested.
        if (assignAllUnitsCorpse.IsEmpty())
            throw RuleFailed{"Empty corpse names are not available"};
        if (assignAllMoneyCorpse.IsEmpty())
            throw RuleFailed{"Destination corpse for money transfer not set"};
        LoadRules(node.GetExistingNode("AssignUnits"), pool, unitRules);
        LoadRules(node.GetExistingNode("AssignArtefacts"), pool, artefactRules);
        // Cleared even when the file has no "ShowLevels" node, so a missing node means that no
        // levels are revealed.
        showLevels.Clear();
        if (const TXML::Node* shown = node.FindNodePtr("ShowLevels")) {
            CampaignXml::CheckRoom(shown->GetValueCount(), kMaxLevels);
            CampaignXml::AppendValues(*shown, pool, showLevels);
        }
    } catch (const RuleFailed& failure) {
        // A rule without a name, for example, is reported as the heading, a line break and "Empty
        // unit names are not available".
        throw TXML::TXMLException(std::string("Level complete assign rules loading failed:\n") + failure.text);
    } catch (const TXML::TXMLException& error) {
        // A new error is built from the text alone, so callers can't tell from its type which TXML
        // error came first.
        throw TXML::TXMLException(std::string("Level complete assign rules loading failed:\n") + error.what());
    }
}

// The node's own name isn't set here; the caller must supply one called "OnLevelComplete", or Load
// will refuse it.
void OnCompleteAssignRules::Store(TXML::Node& node, const StdLib::CharPool& pool) const {
    node.SetString("assignAllUnitsCorpse", pool.ToString(assignAllUnitsCorpse));
    node.SetString("assignAllMoneyCorpse", pool.ToString(assignAllMoneyCorpse));
    node.SetString("assignAllArtefactsCorpse", pool.ToString(assignAllArtefactsCorpse));
    node.SetString("openCrown", pool.ToString(openCrown));
    StoreRules(CampaignXml::FreshNode(node, "AssignUnits"), "Unit", unitRules, pool);
    StoreRules(CampaignXml::FreshNode(node, "AssignArtefacts"), "Artefact", artefactRules, pool);
    CampaignXml::StoreValues(CampaignXml::FreshNode(node, "ShowLevels"), "name", showLevels, pool);
}

}  // namespace Campaigns
