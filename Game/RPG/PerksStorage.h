#pragma once
// The scene's maker of perk instances (scene extender "perks_storage"): an instance of a named
// perk of the data base, or of the dummy perk when the data base has none of that name (a dummy
// instance is inert: never listed, never applied). It also keeps one scratch instance that the
// role-playing module rebuilds to ask what a perk would still do to a unit. Nothing is saved.
#include <memory>

#include "engine/core/Eventable.h"
#include "engine/core/Tag.h"
#include "engine/scene/Extender.h"

namespace Game {

struct PerkDescription;
class PerkInstance;
class PerkInstanceCallback;

class PerksStorage : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "perks_storage";

    PerksStorage();
    ~PerksStorage() override;

    // The current scene's storage, or null.
    static PerksStorage* Get();
    // "dummy": ten "dummy" effects (mask 0), permanent, no period. It lives for the whole process,
    // so instances made from it stay valid whatever scene they outlive.
    static const PerkDescription& DummyDescription();
    // The data base's perk of that name, or the dummy.
    static const PerkDescription& DescriptionOf(const eTag& name);

    // A new instance (the caller owns it) of the named perk, or of the dummy.
    PerkInstance* CreateInstance(const eTag& name, PerkInstanceCallback* callback) const;
    // The one scratch instance rebuilt for the named perk (or the dummy), with the callback that
    // does nothing and its timers stopped; valid until the next call.
    PerkInstance* GetScratchInstance(const eTag& name);

    void Init() override;
    void Destroy() override;
    void HandleEvent(const eEvent& event) override;
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    int StorePlace() const override { return 0; }
    const eIR_Info& E_StaticInfo() const override;

private:
    PerkInstance* Rebuild(const PerkDescription& description);
    void Release();

    std::unique_ptr<PerkInstance> m_scratch;
};

}  // namespace Game
