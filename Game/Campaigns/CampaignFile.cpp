// A campaign as its description file "campaign.xml", and its progress as a state node.
#include <string>

#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignXml.h"
#include "Game/Campaigns/ListOps.h"
#include "StdLibrary/Std/Assert.h"
#include "txml/Node.h"
#include "txml/TXMLException.h"

namespace Campaigns {

using CampaignXml::InternString;
using CampaignXml::InternUpper;

// Expects a campaign without levels, as AddCampaign supplies, because CreateLevels appends and
// does not clear. The name is read first, since the fatal messages further down print it. Nodes
// taken with GetExistingNode are required; the optional ones are tested for.
void Campaign::Load(const TXML::Node& root) {
    ValidateLinks();
    name = InternString(root, "name", charPool);
    // A file without a version counts as version 1, for which Store writes no splash tips.
    version = root.GetInt("version", 1);
    locNameKey = InternString(root, "locName", charPool);
    locDescriptionKey = InternString(root, "locDescription", charPool);
    main = root.GetBool("main");
    camaignSelectPicture = InternString(root, "selectPicture", charPool);
    // When the value is absent the field keeps what it held before, and the same goes for the
    // intro video.
    if (root.HasValue("video"))
        video = InternString(root, "video", charPool);
    if (root.HasValue("videoINTRO"))
        videoIntro = InternString(root, "videoINTRO", charPool);
    hasDynamicPicture = root.GetBool("hasDynamicPicture");

    // A full list is allowed: the check fails only for what the list cannot hold.
    CampaignXml::ReadCappedValues(root.GetExistingNode("CreateCorpses"), charPool, corpsesToCreate,
                                  "nCreateCorpses.GetValCount() <= corpsesToCreate.capacity()",
                                  "Too much corpses to create");
    ValidateLinks();

    CreateLevels(root.GetExistingNode("Levels"));

    // The node may be missing, as it is in a version 1 file written by Store.
    if (const TXML::Node* tips = root.FindNodePtr("SplashTips")) {
        CampaignXml::ReadCappedValues(*tips, charPool, splashTips, "nSplashTips.GetValCount() <= splashTips.capacity()",
                                      "Too much tips");
        ValidateLinks();
    }

    completedLevels.Clear();
    corpseTransfers.Clear();
    const TXML::Node& transfers = root.GetExistingNode("CorpsesTransfer");
    // The number of entries is checked against the capacity of four before the first one is added.
    CampaignXml::CheckRoom(transfers.GetNodeCount(), kMaxCorpses);
    for (int i = 0; i < transfers.GetNodeCount(); ++i) {
        const TXML::Node& transfer = transfers.GetNode(i);
        CorpseTransferDestination destination;
        destination.corpse = InternString(transfer, "name", charPool);
        destination.campaign = InternString(transfer, "campaign", charPool);
        corpseTransfers.Add(destination);
    }
    ValidateLinks();

    // An empty node stands in for a missing one, so the selection parameters are loaded by the
    // same call either way.
    const TXML::Node noSelection("CampaignSelection");
    const TXML::Node* selection = root.FindNodePtr("CampaignSelection");
    selectionParameters.Load(selection ? *selection : noSelection, charPool);
    campaignCompleteInfo.Load(root.GetExistingNode("CampaignCompleteInfo"), charPool);
    ValidateLinks();

    guiSkinName = InternUpper(root.GetExistingNode("GUISkin").GetAttrString("name"), charPool);
    const TXML::Node& texture = root.GetExistingNode("StrategicMapTexture");
    // Each attribute falls back on BG_WORLDMAP by itself, so a file may give one texture and leave
    // out the other.
    strategicMapTexture = InternUpper(texture.GetAttrString("name", "BG_WORLDMAP"), charPool);
    strategicMapTextureMini = InternUpper(texture.GetAttrString("mini", "BG_WORLDMAP"), charPool);

    CampaignXml::ReadCappedValues(root.GetExistingNode("SplashScreens"), charPool, imagesVector,
                                  "nSplashScreens.GetValCount() <= imagesVector.capacity()", "Too much splash screens");
    // A blank splash image is fatal, while a blank tip is not checked here. The message counts
    // from 1, so slot 0 is reported as #1.
    for (int i = 0; i < imagesVector.Size(); ++i)
        if (imagesVector[i].IsEmpty())
            StdLib::FatalError("Empty icon name from %s! Number of icon is #%i. Check node <SplashScreens>",
                               std::string(Name()).c_str(), i + 1);
    ValidateLinks();
}

// Works in two passes, because a level may lead to one that comes later in the file. The first
// pass loads all levels and notes the names they lead to; the second turns those names into child
// and parent indices.
void Campaign::CreateLevels(const TXML::Node& levelsNode) {
    const int count = levelsNode.GetNodeCount();
    // Tested before anything is added: 28 levels fit, 29 are fatal.
    if (count > kMaxLevels)
        StdLib::FatalError("StackArray<%d>: overflow %d", kMaxLevels, count);

    // The names each level leads to, linked once every level exists.
    StackArray<LevelNameList, kMaxLevels> nextLevels;
    // Exceptions from reading a level and from the root check below end up in one fatal message
    // that names the campaign.
    try {
        for (int i = 0; i < count; ++i) {
            const TXML::Node& node = levelsNode.GetNode(i);
            Level& level = levels.Add(Level());
            level.Load(node, charPool);
            // The index is taken after the level was added, so it is the level's own slot. The
            // cache stays unsorted until all levels are in, so no lookup by name belongs in this
            // loop.
            const int32_t index = levels.Size() - 1;
            levelCache.Add(index);
            if (level.root)
                rootLevels.Add(index);

            // Gets the same position as the level itself, which the second pass relies on when it
            // pairs nextLevels[index] with levels[index]. This holds because levels was empty at
            // the start.
            LevelNameList& names = nextLevels.Add(LevelNameList());
            const TXML::Node& nextSet = node.GetExistingNode("NextLevelSet");
            // Counts the raw values, so blank and repeated ones use up room in this check although
            // they are dropped below.
            CampaignXml::CheckRoom(nextSet.GetValueCount(), kMaxLevels);
            for (int v = 0; v < nextSet.GetValueCount(); ++v) {
                const std::string& text = nextSet.GetString(v);
                if (text.empty())
                    continue;
                const StdLib::PoolRef next = charPool.Intern(text);
                // A name already noted is not added again, so a repeated value does not link the
                // same two levels twice.
                if (!Contains(names, next))
                    names.Add(next);
            }
        }
        // Must come after the last level was added and before the first FindLevel below.
        SortLevelCache();

        for (int32_t index = 0; index < levels.Size(); ++index) {
            for (const StdLib::PoolRef& nextName : nextLevels[index]) {
                Level* next = FindLevel(nextName);
                // Text gives a view, while the message format needs a terminated string, hence the
                // copy.
                const std::string levelName(Text(levels[index].levelName));
                if (next == nullptr)
                    StdLib::FatalError("Campaign loading failed:\nUnknown level reference:\nlevel='%s' reference='%s'",
                                       levelName.c_str(), std::string(Text(nextName)).c_str());
                // A root level starts a branch and may not have a previous level. The exception is
                // caught below, where the campaign's name is added.
                if (next->root)
                    throw TXML::TXMLException("Wrong interlevel link:\ntrying to set previous level '" + levelName +
                                              "' for root level '" + std::string(Text(nextName)) + "'!");
                // Both directions are set together. If slot 0 leads to slot 3, level 0 gets child
                // 3 and level 3 gets parent 0.
                levels[index].AddChild(next->IndexIn(levels));
                next->AddParent(index);
            }
        }
    } catch (const TXML::TXMLException& error) {
        StdLib::FatalError("Campaign '%s' loading failed:\n%s", std::string(Name()).c_str(), error.what());
    }
    ValidateLinks();
}

// Writes the values and nodes that Load reads, under the same names, so a change to one needs the
// matching change in the other.
void Campaign::Store(TXML::Node& root) const {
    root.SetOrAddAttr("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    root.SetOrAddAttr("xsi:noNamespaceSchemaLocation", "../Campaigns.xsd");
    root.SetString("name", charPool.ToString(name));
    root.SetInt("version", version);
    root.SetString("locName", charPool.ToString(locNameKey));
    root.SetString("locDescription", charPool.ToString(locDescriptionKey));
    root.SetBool("main", main);
    root.SetString("selectPicture", charPool.ToString(camaignSelectPicture));
    root.SetBool("hasDynamicPicture", hasDynamicPicture);
    root.SetString("video", charPool.ToString(video));
    root.SetString("videoINTRO", charPool.ToString(videoIntro));

    TXML::Node& levelsNode = CampaignXml::FreshNode(root, "Levels");
    // The level gets the campaign as well, since its pool references and link indices mean nothing
    // without the campaign's pool and level list.
    for (const Level& level : levels) level.Store(levelsNode.AddNode("Level"), version, *this);
    CampaignXml::StoreValues(CampaignXml::FreshNode(root, "CreateCorpses"), "corpse", corpsesToCreate, charPool);
    TXML::Node& transfers = CampaignXml::FreshNode(root, "CorpsesTransfer");
    for (const CorpseTransferDestination& transfer : corpseTransfers) {
        TXML::Node& node = transfers.AddNode("Corpse");
        node.AddString("name", charPool.ToString(transfer.corpse));
        node.AddString("campaign", charPool.ToString(transfer.campaign));
    }
    // A version 1 campaign is stored without its tips, and Load accepts the missing node.
    if (version > 1)
        CampaignXml::StoreValues(CampaignXml::FreshNode(root, "SplashTips"), "tip", splashTips, charPool);
    selectionParameters.Store(CampaignXml::FreshNode(root, "CampaignSelection"), charPool);
    campaignCompleteInfo.Store(CampaignXml::FreshNode(root, "CampaignCompleteInfo"), charPool);
    CampaignXml::FreshNode(root, "GUISkin").AddAttrString("name", charPool.ToString(guiSkinName));
    TXML::Node& texture = CampaignXml::FreshNode(root, "StrategicMapTexture");
    texture.AddAttrString("name", charPool.ToString(strategicMapTexture));
    texture.AddAttrString("mini", charPool.ToString(strategicMapTextureMini));
    CampaignXml::StoreValues(CampaignXml::FreshNode(root, "SplashScreens"), "image", imagesVector, charPool);
}

// The name is checked before the node is cleared, so a wrong node is caught before its content is
// lost.
void Campaign::StoreStateXml(TXML::Node& stateNode) const {
    stateNode.CheckName("Campaign");
    stateNode.Clear();
    LevelStateList states;
    StoreState(states);
    // The order of entries matters. StoreState lists completed levels first, in order of
    // completion, and LoadState replays them one by one, completing a level only if it is
    // available by then. If A opens B, A has to be written before B.
    for (const LevelStateInfo& state : states) {
        TXML::Node& entry = stateNode.AddNode("Level");
        entry.AddString("name", state.name);
        entry.AddInt("lastCompleteResult", state.lastCompleteResult);
    }
}

}  // namespace Campaigns
