#pragma once
// The prerequisites of one spawn program: one instance of every registered kind, and the list
// text ("Prerequsities_list", kind names separated by spaces) that enables some of them. The
// check passes when every enabled kind passes.
#include <array>
#include <memory>
#include <string>

#include "Game/Spawn/Prerequisites/SpawnProgramPrerequsityBase.h"

namespace Game {

class SpawnProgramPrerequsityCollection {
public:
    SpawnProgramPrerequsityCollection();
    SpawnProgramPrerequsityCollection(const SpawnProgramPrerequsityCollection&) = delete;
    SpawnProgramPrerequsityCollection& operator=(const SpawnProgramPrerequsityCollection&) = delete;

    bool Check(const xEntity::eEntity* spawner) const;

    // Replaces the list text and recomputes the enabled kinds (unknown names are passed over).
    void SetList(const std::string& text);
    const std::string& GetList() const { return m_list; }
    bool IsEnabled(int kind) const { return kind >= 0 && kind < SPK_COUNT && m_enabled[kind]; }
    // The instance of a kind (null outside the kinds or when the kind is not registered).
    SpawnProgramPrerequsityBase* Get(int kind) const;

    // "Prerequsities_list", then a sub-level "Prerequsities" with one sub-level per enabled kind.
    void DDA_Handle();

private:
    void RecomputeEnabled();

    std::string m_list;
    std::array<std::unique_ptr<SpawnProgramPrerequsityBase>, SPK_COUNT> m_instances;
    std::array<bool, SPK_COUNT> m_enabled{};
};

}  // namespace Game
