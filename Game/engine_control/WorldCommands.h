#pragma once
// The console commands that look at or change the entities of the scene:
//
//   zqSpawnCrowd UNIT KINGDOM COUNT    COUNT units for KINGDOM around the ground under the cursor,
//                                      on every peer (SpawnCrowdUserAction)
//   zqEntitesCount                     "<n> entities "
//   zqDumpBuildingObserver             one line per building the building observer holds
//   zqEnumAllExtenders                 the registered entity-extender classes, one a line
//   zqDumpEntitiesStatistics FILE      "<definition> == <count>" lines into "dumps/FILE.txt" in
//                                      the profile
//   zqDeleteAllTree                    deletes every tree: "<n> trees deleted"
//   zqDeleteAllEntities                deletes every entity: "<n> entities deleted"
//   zqSpawnCss NAME                    spawns the cut-scene script NAME
//   zqRespawnEntity                    makes every unit and building anew from its definition,
//                                      keeping place, direction, side, health and tags
//   zqReplaceSkeleton DEF SKELETON     gives DEF's prototype and entities another skeleton
//
// The deletes, zqSpawnCss, zqRespawnEntity and zqReplaceSkeleton change the world on this peer
// alone: they are refused in a multiplayer game. The deletes and the respawn walk the entities
// as they stood when the command began, so an entity deleted meanwhile is skipped, never another.
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class eAtom_zqSpawnCrowd : public Utility::eConsoleCommand<3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqEntitesCount : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqDumpBuildingObserver : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqEnumAllExtenders : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqDumpEntitiesStatistics : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqDeleteAllTree : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqDeleteAllEntities : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqSpawnCss : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqRespawnEntity : public Utility::eConsoleCommand<0> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};
class eAtom_zqReplaceSkeleton : public Utility::eConsoleCommand<2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) override;
};

}  // namespace xConsole
