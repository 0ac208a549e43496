#pragma once
// A compiled campaign graph image that cannot be used: its message says what is wrong and, once
// the image's file is known, names the file.
#include <stdexcept>
#include <string>

namespace Campaigns {

class CampaignImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Campaigns
