#pragma once
// Quest banners: effects floating over the entities a running quest wants dealt with. A banner is
// a searchable item of a quest's victory condition (a script condition that watches entities
// derives from EntityQuestBanner); the banner manager shows it while a quest that holds it runs.
// Banners are told apart by name alone.
#include <cstdint>
#include <vector>

#include "Game/EntityExtenders/EntitySmartVector.h"
#include "engine/core/String.h"
#include "engine/entity/RawId.h"
#include "engine/scene/ScriptItems.h"

namespace Game {

class QuestBanner : public xHelper::eSearchable {
public:
    QuestBanner() = default;
    QuestBanner(const QuestBanner&) = delete;
    QuestBanner& operator=(const QuestBanner&) = delete;
    ~QuestBanner() override = default;

    virtual string Name() const = 0;
    virtual void Update() = 0;
    // The editor's hook; shows nothing.
    virtual void EditorHook() {}
    virtual void SetFx(const xEntity::xRaw::eId&) {}
    virtual void Show(bool) {}

    xEntity::xRaw::eId effectType;
    bool visible = false;
};

// A banner over a list of entities: one effect per watched entity, at its height above it. The
// name is the watched entities' ids, each followed by a blank.
class EntityQuestBanner : public QuestBanner {
public:
    EntityQuestBanner();

    string Name() const override { return m_name; }
    void Update() override;
    void SetFx(const xEntity::xRaw::eId& type) override;
    void Show(bool on) override;

    // Watches one more entity, its effect `height` above it.
    void Watch(xEntity::eEntity* entity, float height);
    const Utility::EntitySmartVector& Watched() const { return m_watched; }
    const Utility::EntitySmartVector& Effects() const { return m_effects; }
    const std::vector<float>& Heights() const { return m_heights; }

private:
    void ComputeName();
    xEntity::eEntity* SpawnEffect(const xEntity::xRaw::eId& type, size_t index) const;

    Utility::EntitySmartVector m_watched;
    Utility::EntitySmartVector m_effects;
    string m_name;
    std::vector<float> m_heights;
};

// The manager's handle of one registered banner (not owned) with its count of registrations.
class QuestBannerRefCounted : public QuestBanner {
public:
    explicit QuestBannerRefCounted(QuestBanner* banner) : m_banner(banner) {}
    string Name() const override { return m_banner ? m_banner->Name() : string(); }
    void Update() override {
        if (m_banner) m_banner->Update();
    }
    void SetFx(const xEntity::xRaw::eId& type) override;
    void Show(bool on) override;

    QuestBanner* Banner() const { return m_banner; }
    uint16_t count = 0;

private:
    QuestBanner* m_banner;
};

}  // namespace Game
