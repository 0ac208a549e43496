#pragma once
// The load of one stored item into a page: kind 48, flags 0x10000, the reader standing inside the
// item after its name. The server's handler runs once for the item: the parameter at the item's
// path (sub-levels, name and number among items of that name) gets action 2 and reads its value
// (xDda::Load); every other parameter gets action 0. When the path names a sub-level instead,
// MatchedSublevel() tells the caller to load the item's own items the same way. xService::Load
// drives it item by item, in stored order.
#include "engine/dda/Request.h"

namespace xDda {

class eLoadRequest : public eRequest {
public:
    eLoadRequest(xIo::xSdl::eReader& reader, const ePath& target);

    bool MatchedParam() const { return m_param; }
    bool MatchedSublevel() const { return m_sublevel; }

protected:
    int OnParam(eContext& context, std::string_view name, const ePath& path, const eType* type,
                const eValueInfo& info) override;
    bool OnSublevelBegin(const ePath& path) override;

private:
    ePath m_target;
    bool m_param = false;
    bool m_sublevel = false;
};

}  // namespace xDda
