#pragma once
// The scene's quest banners (scene extender "quest_banners"): banners registered by name with a
// count of registrations. The first registration shows the banner with the effect type read from
// "/set/BannerManager.set" ({primaryquestentity "<entity type>"}); the last release hides it.
// Every quant each registered banner follows its entities. "zqDumpQuestBannerManager" lists them.
//
// A missing banner file is reported on the console and leaves the effect type empty; the level
// loads on (throwing out of the scene's set-up would end every level load).
#include <memory>
#include <stdexcept>
#include <vector>

#include "Game/QuestManagement/QuestBanner.h"
#include "engine/scene/Extender.h"

namespace Game {

class QuestBannerManager : public xScene::eExtenderDDA {
public:
    static constexpr const char* NAME = "quest_banners";
    static constexpr const char* FILE = "/set/BannerManager.set";
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    static QuestBannerManager* Get();

    class EFileAccessError : public std::runtime_error {
    public:
        explicit EFileAccessError(const string& file);
        string file;
    };

    ~QuestBannerManager() override;

    void Quant(unsigned step) override;
    void Init() override;
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return xScene::PLACE_STATE; }

    void AddBanner(QuestBanner* banner);
    void RemoveBanner(QuestBanner* banner);
    // One line per handle: "<name>; ref count <count>".
    string Dump() const;

    // Reads the effect type from the banner file; throws EFileAccessError (after the console
    // error) when the repository has no such file.
    void ReadFile();

    const xEntity::xRaw::eId& EffectType() const { return m_effectType; }
    const std::vector<std::unique_ptr<QuestBannerRefCounted>>& Banners() const { return m_banners; }

private:
    std::vector<std::unique_ptr<QuestBannerRefCounted>>::iterator Find(const QuestBanner& banner);

    std::vector<std::unique_ptr<QuestBannerRefCounted>> m_banners;
    xEntity::xRaw::eId m_effectType;
};

// Reads a banner file (one unnamed block) into `type`: its entry "primaryquestentity" (the last
// one wins; other entries are passed over). Bad data throws xIo::xSdl::EFormat naming the file and
// leaves `type` as it was.
void ReadBannerManagerSet(xIo::xSdl::eReader& reader, xEntity::xRaw::eId& type);

}  // namespace Game
