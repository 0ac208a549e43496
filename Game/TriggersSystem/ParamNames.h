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
struct ParamNameGenerated_Questname {
    static constexpr const char* Name() { return "Quest"; }
};
struct ParamNameGenerated_Triggername {
    static constexpr const char* Name() { return "trigger"; }
};
struct ParamNameGenerated_Enabledname {
    static constexpr const char* Name() { return "enabled"; }
};

}  // namespace Game::TriggerSystem
