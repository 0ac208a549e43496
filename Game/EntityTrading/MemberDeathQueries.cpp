/*
 * Answers whether a unit is dead or a soul through two function pointers kept in one shared
 * struct, and answers false while a pointer is null.
 */
#include "Game/EntityTrading/MemberDeathQueries.h"

namespace Game::Trading {

namespace {
MemberDeathQueries& InstalledMemberDeathQueries() {
    // Built on first use, so installing does not depend on static initialisation order.
    static MemberDeathQueries queries;
    return queries;
}
}  // namespace

void InstallMemberDeathQueries(const MemberDeathQueries& queries) { InstalledMemberDeathQueries() = queries; }

bool IsMemberDead(const xEntity::eEntity* unit) {
    const MemberDeathQueries& queries = InstalledMemberDeathQueries();
    return queries.isDead && queries.isDead(unit);
}

bool IsMemberSoul(const xEntity::eEntity* unit) {
    const MemberDeathQueries& queries = InstalledMemberDeathQueries();
    return queries.isSoul && queries.isSoul(unit);
}

}  // namespace Game::Trading
