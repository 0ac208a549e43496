#pragma once
// The load of one stored item into a page: kind 48, flags 0x10000, the reader standing inside the
// item after its name. The server's handler runs once for the item: the parameter at the item's
// path (sub-levels, name and number among items of that name) gets action 2 and reads its value
// (xDda::Load); every other parameter gets action 0. When the path names a sub-level instead,
// MatchedSublevel() tells the caller to load the item's own items the same way. xService::Load
// drives it item by item, in stored order. A check (`check`, flag 0x80000) runs the same way, but
// the parameters read their values into copies and take none (xDda::Exchange and its kin).
#include <map>

#include "engine/dda/Request.h"

namespace xDda {

class eLoadRequest : public eRequest {
public:
    eLoadRequest(xIo::xSdl::eReader& reader, const ePath& target, bool check = false);

    bool MatchedParam() const { return m_param; }
    bool MatchedSublevel() const { return m_sublevel; }
    // Whether the page declares the item's name more than once in its level (two parameters of one
    // name): the stored items of that name are then a list there.
    bool Repeated() const { return m_repeated; }
    // How many of each name the page declares in the target's level (parameters and sub-levels, by
    // lower-case name), as this run found them: a stored item of that level whose name is not
    // among them, or whose number is past them, matches nothing while the page stays as it was.
    const std::map<string, int>& LevelNames() const { return m_levelNames; }

protected:
    int OnParam(eContext& context, std::string_view name, const ePath& path, const eType* type,
                const eValueInfo& info) override;
    bool OnSublevelBegin(const ePath& path) override;

private:
    // Marks Repeated when `path` is another declaration of the target's name in its level.
    void NoteSameName(const ePath& path);

    ePath m_target;
    std::map<string, int> m_levelNames;
    bool m_param = false;
    bool m_sublevel = false;
    bool m_repeated = false;
};

}  // namespace xDda
