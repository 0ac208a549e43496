#include "GUI/SystemLevel/BaseComponents/Align.h"

#include <array>
#include <utility>

namespace GUI {
namespace {

// AL_DEFAULT last, so that 0 is printed as AL_NONE.
constexpr std::array<std::pair<const char*, uint32_t>, 12> NAMES{{
    {"AL_NONE", AL_NONE},
    {"AL_CLIENT", AL_CLIENT},
    {"AL_VCLIENT", AL_VCLIENT},
    {"AL_CENTER", AL_CENTER},
    {"AL_HCLIENT", AL_HCLIENT},
    {"AL_TOP", AL_TOP},
    {"AL_BOTTOM", AL_BOTTOM},
    {"AL_LEFT", AL_LEFT},
    {"AL_RIGHT", AL_RIGHT},
    {"AL_VCENTER", AL_VCENTER},
    {"AL_HCENTER", AL_HCENTER},
    {"AL_DEFAULT", AL_DEFAULT},
}};

// "_NO" and "_DE" add nothing and are left out. Each marker is found in its own name only:
// "_CE" is not in "AL_VCENTER", "_CL" not in "AL_HCLIENT".
constexpr std::array<std::pair<const char*, uint32_t>, 10> MARKERS{{
    {"_CL", AL_CLIENT},
    {"_CE", AL_CENTER},
    {"_TO", AL_TOP},
    {"_BO", AL_BOTTOM},
    {"_LE", AL_LEFT},
    {"_RI", AL_RIGHT},
    {"_VCE", AL_VCENTER},
    {"_HCE", AL_HCENTER},
    {"_VCL", AL_VCLIENT},
    {"_HCL", AL_HCLIENT},
}};

}  // namespace

uint32_t AlignNameToValue(const std::string& name) {
    for (const auto& [text, value] : NAMES)
        if (name == text) return value;
    return 0;
}

std::string AlignValueToName(uint32_t value) {
    for (const auto& [text, flag] : NAMES)
        if (value == flag) return text;
    return "AL_DEFAULT";
}

uint32_t ParseAlign(const std::string& text) {
    uint32_t flags = 0;
    for (const auto& [marker, value] : MARKERS)
        if (text.find(marker) != std::string::npos) flags |= value;
    return flags;
}

}  // namespace GUI
