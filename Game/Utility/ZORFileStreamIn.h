#pragma once
// Reads a file of the engine's resource repository: the usual way game data is opened
// ("/gameData/units/unit_enchants.xml"). Resource names are the repository's: case and separator
// do not matter, and names that would leave the repository are refused (the stream stays closed).
#include <memory>
#include <string>

#include "StdLibrary/IO/IStreamIn.h"
#include "engine/io/Stream.h"

namespace Utility {

class ZORFileStreamIn : public StdLib::IStreamIn {
public:
    ZORFileStreamIn() = default;
    explicit ZORFileStreamIn(const char* name);
    ~ZORFileStreamIn() override;

    // Closes first; keeps the name (empty for null) whether or not the resource exists.
    bool Open(const char* name);

    // The name as given; it stays after Close.
    const std::string& GetName() const override { return m_name; }
    void Close() override;
    bool IsOpened() const override;
    int GetSize() const override;
    int GetPos() const override;
    // Origins SeekCurrent and SeekEnd go to the engine as they are, any other counts from the
    // start.
    void Seek(int offset, int origin) override;
    // The bytes the engine stream actually consumed.
    int ReadBuf(void* buffer, int count) override;

private:
    std::string m_name;
    std::unique_ptr<xIo::eStream> m_stream;
};

}  // namespace Utility
