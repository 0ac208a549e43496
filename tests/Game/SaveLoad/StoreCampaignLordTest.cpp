// A campaign lord leaving the game is stored in the running campaign's statistics of the active
// profile, under its lord id; nothing is stored outside a campaign or without a lord id.
#include "Game/SaveLoad/StoreCampaignLord.h"

#include <gtest/gtest.h>

#include "Game/Campaigns/CampaignsManager.h"
#include "SaveFixture.h"
#include "engine/entity/Entity.h"
#include "engine/scene/Scene.h"

namespace SaveLoadTest {
namespace {

TEST_F(SaveFixture, ALordLeavingTheGameIsStoredInTheRunningCampaignUnderItsId) {
    ASSERT_TRUE(PlaySample());
    xEntity::eEntity* hero = nullptr;
    for (xEntity::eEntity* entity : xScene::eScene::the->Entities())
        if (entity && xEntity::Name(entity) == "hero_warrior") hero = entity;
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(Game::StoreCampaignLord(hero, "lord_1")) << "no campaign running";
    Game::CampaignsManager& campaigns = *Game::Application::Instance().GetCampaignsManager();
    campaigns.LoadCampaignGraph();
    ASSERT_NE(campaigns.SelectCampaign("sample_main"), nullptr);
    EXPECT_FALSE(Game::StoreCampaignLord(hero, "")) << "no lord id";
    EXPECT_FALSE(Game::StoreCampaignLord(nullptr, "lord_1"));
    EXPECT_TRUE(Game::StoreCampaignLord(hero, "lord_1"));
    const Game::CampaignStatisticInfo* entry = Profiles().GetProfile().Statistics().FindCampaign("sample_main");
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->lords.size(), 1u);
    EXPECT_EQ(entry->lords[0].mission, eTag("lord_1"));
    EXPECT_EQ(entry->lords[0].unitType, eTag("hero_warrior"));
}

}  // namespace
}  // namespace SaveLoadTest
