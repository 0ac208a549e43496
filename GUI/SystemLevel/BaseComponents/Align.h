#pragma once
// How a visual component is placed inside its parent: flags that window files write as a text of
// AL_ names ("AL_LEFT|AL_VCENTER"); the numbers are the ones data files use.
#include <cstdint>
#include <string>

namespace GUI {

enum AlignFlags : uint32_t {
    AL_NONE = 0,
    AL_CLIENT = 0x1,
    AL_VCLIENT = 0xA,
    AL_CENTER = 0x10,
    AL_HCLIENT = 0xA0,
    AL_TOP = 0x100,
    AL_BOTTOM = 0x1000,
    AL_LEFT = 0x10000,
    AL_RIGHT = 0x100000,
    AL_VCENTER = 0x1000000,
    AL_HCENTER = 0x10000000,
    // The name printed for a value that is no single flag.
    AL_DEFAULT = 0,
};

// The value of a name of the table; 0 for any other text.
uint32_t AlignNameToValue(const std::string& name);
// The name of a value of the table; "AL_DEFAULT" for any other value.
std::string AlignValueToName(uint32_t value);
// The OR of every flag whose marker ("_CL", "_CE", "_TO", ..., "_VCL", "_HCL") the text holds,
// with any separator or none: "AL_LEFT|AL_VCENTER" is 0x1010000.
uint32_t ParseAlign(const std::string& text);

}  // namespace GUI
