#pragma once
// The editor names of the items' parameters, one empty type each; the name is also the key the
// mission file stores the value under. Each family brings the names it uses.
namespace Game::TriggerSystem {

struct ParamNameGenerated_Kingdomname {
    static constexpr const char* Name() { return "Kingdom"; }
};
struct ParamNameGenerated_Kingdomsname {
    static constexpr const char* Name() { return "Kingdoms"; }
};
struct ParamNameGenerated_Goldname {
    static constexpr const char* Name() { return "Gold"; }
};

}  // namespace Game::TriggerSystem
