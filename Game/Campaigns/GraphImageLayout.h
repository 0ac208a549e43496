#pragma once
// The byte layout of the compiled campaign graph, described once.
//
// Each pass over an image (the writer, the reader, the byte-order swap) is an "Io" that the
// layout below drives field by field in record order. `Graph` is the record the pass works on
// (const for the writer). An Io offers:
//
//   Word(int32_t&) Float(float&) Bool(bool&)   a 32-bit field, a float, a one-byte bool
//   Pad(n)                                      padding bytes
//   TypeWord() RuntimeWord()                    words that only mean something in memory: the
//                                               campaign's type word (never swapped), and the
//                                               checker and localizer words (swapped)
//   Pool(CharPool&)                             a pool: its used length and its characters; the
//                                               texts after it lie in this pool
//   BeginCampaign(Campaign&)                    a campaign record starts here
//   Text(PoolRef&)                              a text reference into the current pool
//   LevelRef(int32_t&)                          a level reference into the current campaign
//   CurrentMission(PoolRef&)                    the graph's current mission
//   List(name, list, slotSize, each)            a count, then every slot of the list's capacity;
//                                               `each` transfers one entry
#include <cstddef>
#include <cstdint>

#include "Game/Campaigns/CampaignGraphStruct.h"

namespace Campaigns::GraphImage {

// Sizes of the records in the image.
constexpr int kWordSize = 4;
constexpr int kTextSize = 8;
constexpr int kLevelRefSize = 4;
constexpr int kPoolSize = 4 + StdLib::CharPool::kCapacity;
constexpr int kQuestSize = 12;
constexpr int kRuleSize = 16;
constexpr int kTransferSize = 16;
constexpr int kAnimationSize = 12;
constexpr int kMovieSize = 176;
constexpr int kLevelSize = 1224;
constexpr int kCampaignSlotSize = 37108;
// Where the level slots of a campaign record start.
constexpr int kLevelsOffset = 1044;

template <class Io, class Rules>
void TransferRules(Io& io, Rules& rules) {
    auto rule = [&](auto& entry) {
        io.Text(entry.name);
        io.Text(entry.corpse);
    };
    io.Text(rules.assignAllUnitsCorpse);
    io.Text(rules.assignAllMoneyCorpse);
    io.Text(rules.assignAllArtefactsCorpse);
    io.List("unit rules", rules.unitRules, kRuleSize, rule);
    io.List("artefact rules", rules.artefactRules, kRuleSize, rule);
    io.List("show levels", rules.showLevels, kTextSize, [&](auto& text) { io.Text(text); });
    io.Text(rules.openCrown);
}

template <class Io, class L>
void TransferLevel(Io& io, L& level) {
    auto text = [&](auto& entry) { io.Text(entry); };
    auto levelRef = [&](auto& entry) { io.LevelRef(entry); };
    io.Text(level.levelName);
    io.Text(level.levelPicture);
    io.Text(level.levelButtonActive);
    io.Text(level.levelButtonPassed);
    io.Text(level.levelTrueFolder);
    io.List("corpses to play", level.corpsesToPlay, kTextSize, text);
    io.List("levels to complete", level.levelsToComplete, kTextSize, text);
    io.List("quests to complete", level.questsToComplete, kQuestSize, [&](auto& quest) {
        io.Text(quest.questName);
        io.Bool(quest.done);
        io.Bool(quest.reserved);
        io.Pad(2);
    });
    TransferRules(io, level.assignRules);
    io.List("parents", level.parents, kLevelRefSize, levelRef);
    io.List("children", level.children, kLevelRefSize, levelRef);
    io.Float(level.locationX);
    io.Float(level.locationY);
    io.Word(level.lastCompleteResult);
    io.Word(level.state);
    io.Word(level.condition);
    io.Word(level.conditionsOperator);
    io.Bool(level.hasAftermath);
    io.Bool(level.showOnStrategicMap);
    io.Bool(level.hasStartingShop);
    io.Bool(level.isMovieOnly);
    io.Bool(level.root);
    io.Bool(level.repeatable);
    io.Bool(level.hidden);
    io.Bool(level.reserved);
    io.RuntimeWord();  // checker
}

template <class Io, class S>
void TransferSelection(Io& io, S& selection) {
    auto animation = [&](auto& entry) {
        io.Text(entry.name);
        io.Word(entry.probability);
    };
    io.List("idle animations", selection.idleAnimations, kAnimationSize, animation);
    io.List("selected animations", selection.selectedAnimations, kAnimationSize, animation);
    io.Text(selection.cameraFileName);
    io.Text(selection.sketchFileName);
    io.Text(selection.meshFileName);
    io.Text(selection.mesh_lpalm);
    io.Text(selection.mesh_rpalm);
    io.Text(selection.mesh_lshield);
    io.Text(selection.mesh_rshield);
    io.Text(selection.mesh_head);
    io.Text(selection.mesh_custom0);
    io.Text(selection.mesh_custom1);
    io.Text(selection.mesh_custom2);
    io.Text(selection.mesh_custom3);
    io.Text(selection.sceneEffect);
}

template <class Io, class C>
void TransferCompleteInfo(Io& io, C& info) {
    io.Text(info.locDlgTitleKey);
    io.Text(info.locDlgTextKey);
    io.Text(info.guiImageName);
    io.List("movies", info.movies, kMovieSize, [&](auto& movie) {
        io.Text(movie.name);
        io.Bool(movie.movie);
        io.Pad(3);
        io.List("completed quests", movie.completedQuests, kTextSize, [&](auto& quest) { io.Text(quest); });
    });
}

template <class Io, class C>
void TransferCampaign(Io& io, C& campaign) {
    auto text = [&](auto& entry) { io.Text(entry); };
    auto levelRef = [&](auto& entry) { io.LevelRef(entry); };
    io.BeginCampaign(campaign);
    io.TypeWord();
    io.Pool(campaign.charPool);
    io.Text(campaign.emptyImage);
    io.List("levels", campaign.levels, kLevelSize, [&](auto& level) { TransferLevel(io, level); });
    io.Text(campaign.name);
    io.Text(campaign.locNameKey);
    io.Text(campaign.locDescriptionKey);
    io.Text(campaign.guiSkinName);
    io.Text(campaign.camaignSelectPicture);
    io.Text(campaign.strategicMapTexture);
    io.Text(campaign.strategicMapTextureMini);
    io.Text(campaign.video);
    io.Text(campaign.videoIntro);
    TransferSelection(io, campaign.selectionParameters);
    TransferCompleteInfo(io, campaign.campaignCompleteInfo);
    io.List("corpses to create", campaign.corpsesToCreate, kTextSize, text);
    io.List("corpse transfers", campaign.corpseTransfers, kTransferSize, [&](auto& transfer) {
        io.Text(transfer.corpse);
        io.Text(transfer.campaign);
    });
    io.List("splash images", campaign.imagesVector, kTextSize, text);
    io.List("tips", campaign.splashTips, kTextSize, text);
    io.List("root levels", campaign.rootLevels, kLevelRefSize, levelRef);
    io.List("level cache", campaign.levelCache, kLevelRefSize, levelRef);
    io.List("completed levels", campaign.completedLevels, kTextSize, text);
    io.Word(campaign.version);
    io.Bool(campaign.main);
    io.Bool(campaign.hasDynamicPicture);
    io.Bool(campaign.completed);
    io.Bool(campaign.reserved);
    io.RuntimeWord();  // localizer
}

template <class Io, class Graph>
void TransferGraph(Io& io, Graph& graph) {
    io.List("campaigns", graph.campaigns, kCampaignSlotSize, [&](auto& slot) {
        TransferCampaign(io, slot.campaign);
        io.Bool(slot.flag);
        io.Pad(3);
    });
    io.Pool(graph.charPool);
    io.List("graph splash images", graph.splashScreens, kTextSize, [&](auto& text) { io.Text(text); });
    io.List("graph tips", graph.tips, kTextSize, [&](auto& text) { io.Text(text); });
    io.Word(graph.currentCampaign);
    io.CurrentMission(graph.currentMission);
}

}  // namespace Campaigns::GraphImage
