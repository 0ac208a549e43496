#pragma once
// The structured-data text a write function produces, in memory: to compare two stored forms, or
// to hand a stored form on as text.
//
//     if (xIo::xSdl::StoreText([&](eWriter& w) { Write(w, mine); }) == ...) ...
#include <functional>
#include <string>

namespace xIo::xSdl {

class eWriter;

std::string StoreText(const std::function<void(eWriter&)>& write);

}  // namespace xIo::xSdl
