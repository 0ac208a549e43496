/*
 * Writes the heroes of a finished campaign mission into the active profile and reads them back.
 * Both functions reach the same entry, found by the running campaign's name. Storing goes through
 * one helper that finds or adds a lord record by mission name and refuses once the entry is full.
 * Storing runs in a fixed order: level statistics, surviving lords, chosen lord, crown, then the
 * save that writes them out.
 */
#include "Game/gui/interface/windows/utils/CampaignLords.h"

#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/engine_control/Application.h"
#include "Game/user/CampaignStatistics.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"

namespace Game::Ui {

namespace {

// The lord record of the mission in the entry, or null when the entry is full of other missions'.
LordRecord* LordRecordFor(CampaignStatisticInfo& entry, const std::string& mission) {
    const eTag tag(mission);
    bool held = false;
    // Looked for before the limit is checked: a full entry still hands out the record of a mission
    // it already holds, and only a new mission is refused.
    for (const LordRecord& lord : entry.lords) held = held || lord.mission == tag;
    if (!held && static_cast<int>(entry.lords.size()) >= CampaignStatisticInfo::kMaxLords) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "The campaign " << entry.name << " holds " << CampaignStatisticInfo::kMaxLords
                                                << " lords: the lord of " << mission << " is not stored" << xConsole::endl;
        return nullptr;
    }
    return &entry.FindOrAddLord(tag);
}

}  // namespace

void StoreCampaignLords(std::string& mission, const xEntity::eEntity* selectedLord) {
    CampaignsManager* campaigns = Application::Instance().GetCampaignsManager();
    Campaigns::Campaign* campaign = campaigns ? campaigns->GetCurrentCampaign() : nullptr;
    if (!campaign) return;
    // Set before the level is checked, so the caller learns the mission's name even when the level
    // is unknown, is movie only or has no aftermath and nothing is stored.
    mission = std::string(campaign->Text(campaigns->data.currentMission));
    const Campaigns::Level* level = campaign->FindLevel(mission);
    if (!level || level->isMovieOnly || !level->hasAftermath) return;
    ProfileManager* profiles = Application::Instance().GetProfileManager();
    if (!profiles) return;
    CampaignStatistics& statistics = profiles->GetProfile().Statistics();
    campaigns->StoreStatistics(statistics);
    // Fetched after StoreStatistics has worked on the same statistics, so no entry pointer is held
    // across that call.
    CampaignStatisticInfo* entry = statistics.FindOrAddCampaign(campaign->Name());
    if (!entry) return;

    const PlayerManager* players = PlayerManager::Get();
    const Kingdom* kingdom = players ? players->GetCurrentKingdom() : nullptr;
    const UnitsObserver* observer = UnitsObserver::Get();
    // Without an observer or a current kingdom only this loop is skipped; the chosen lord, the
    // crown and the save still follow.
    if (const Utility::EntitySmartVector* units = observer && kingdom ? observer->Units(kingdom->GetDescriptor()) : nullptr) {
        for (const xEntity::eEntity* entity : *units) {
            const Unit* unit = Unit::FromEntity(entity);
            // A lord's id doubles as the name of the mission it is filed under, so a lord whose id
            // names no level of this campaign is passed over.
            if (!unit || !unit->IsLord() || !campaign->FindLevel(unit->GetLordId())) continue;
            if (LordRecord* record = LordRecordFor(*entry, unit->GetLordId())) record->StoreLord(entity);
        }
    }
    // Comes after the loop: if a surviving unit carries this mission's id, both go to the same
    // record and the chosen lord is stored last.
    if (selectedLord)
        if (LordRecord* record = LordRecordFor(*entry, mission)) record->StoreLord(selectedLord);

    if (!level->assignRules.openCrown.IsEmpty()) {
        const eTag name(std::string(campaign->Text(level->assignRules.openCrown)));
        bool held = false;
        for (const CrownRecord& crown : entry->crowns) held = held || crown.name == name;
        // A full list would hand back another crown.
        CrownRecord* crown = held || static_cast<int>(entry->crowns.size()) < CampaignStatisticInfo::kMaxCrowns ? &entry->FindOrAddCrown(name) : nullptr;
        // Filled only while empty, so storing the crown again adds no duplicates. If no level was
        // completed the list stays empty and the next store tries again.
        if (crown && crown->hideInMission.empty()) {
            Campaigns::Campaign::LevelPtrList completed;
            campaign->CollectCompletedLevels(completed);
            for (const Campaigns::Level* done : completed) crown->hideInMission.push_back(eTag(std::string(campaign->Text(done->levelName))));
        }
    }
    profiles->Save();
}

void CopyCampaignLords(std::vector<LordRecord>& out) {
    // Emptied before the lookups, so a return without a campaign or profile leaves no lords from
    // an earlier call.
    out.clear();
    CampaignsManager* campaigns = Application::Instance().GetCampaignsManager();
    const Campaigns::Campaign* campaign = campaigns ? campaigns->GetCurrentCampaign() : nullptr;
    ProfileManager* profiles = Application::Instance().GetProfileManager();
    if (!campaign || !profiles) return;
    if (const CampaignStatisticInfo* entry = profiles->GetProfile().Statistics().FindCampaign(campaign->Name())) out = entry->lords;
}

}  // namespace Game::Ui
