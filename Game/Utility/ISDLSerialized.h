#pragma once
// An object that stores itself through the engine's structured-data writer and loads itself
// through the reader, block by named block, with lower-case keys.
namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Utility {

class ISDLSerialized {
public:
    virtual ~ISDLSerialized() = default;
    virtual void Load(xIo::xSdl::eReader& reader) = 0;
    virtual void Save(xIo::xSdl::eWriter& writer) const = 0;
};

}  // namespace Utility
