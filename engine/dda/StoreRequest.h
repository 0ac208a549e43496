#pragma once
// The store of a page into stored data: kind 64, flags 0x10000. Every page parameter that has a
// value (not void, not read-only) gets action 1 and its named item is opened in the writer before
// the handler writes the value (xDda::Store); every sub-level opens as a named block. Functions
// are not offered.
#include "engine/dda/Request.h"

namespace xDda {

class eStoreRequest : public eRequest {
public:
    explicit eStoreRequest(xIo::xSdl::eWriter& writer);

protected:
    int OnParam(eContext& context, std::string_view name, const ePath& path, const eType* type,
                const eValueInfo& info) override;
    bool OnSublevelBegin(const ePath& path) override;
    void OnSublevelEnd() override;
    void OnRunDone(eContext& root) override;
};

}  // namespace xDda
