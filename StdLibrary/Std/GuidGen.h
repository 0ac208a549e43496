#pragma once
// A new globally unique id in its 36-character text form
// ("1b4e28ba-2fa1-11d2-883f-0016d3cca427"), from the platform's generator. A generator failure
// goes to the assertion report ("uiidString != NULL") and gives the empty string.
#include <string>

namespace GuidGen {

std::string CreateStirngGUID();

}  // namespace GuidGen
