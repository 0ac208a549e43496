// libFuzzer target: any bytes given to the TUV reader as a file end in a table or in a refusal,
// never in a crash, a hang or an allocation the bytes do not justify (a count the file cannot
// hold is refused before the table is sized).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"
#include "GUI/SystemLevel/ResourceSystem/PlainResource.h"
#include "StdLibrary/IO/MemoryStreamIn.h"

namespace {

// Serves the input as the one file there is.
class InputProvider : public GUI::IFileStreamProvider {
public:
    InputProvider(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    std::unique_ptr<StdLib::IStreamIn> Open(const std::string&) override {
        auto stream = std::make_unique<StdLib::MemoryStreamIn>(static_cast<int>(m_size), m_data);
        if (!stream->IsOpened()) return nullptr;
        return stream;
    }
    bool Exists(const std::string&) override { return true; }
    void FindFiles(const std::string&, const std::string&, bool, std::vector<std::string>&) override {}

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputProvider provider(data, size);
    GUI::PlainResource resource;
    resource.tuvs.resize(1);
    if (resource.DirectLoadTUVArray(provider, "fuzz.tuv")) {
        // Every rectangle of the table can be looked up and measured.
        for (int i = -1; i <= resource.GetTUVCount(); ++i) resource.GetPixelSize(resource.GetTUV(i));
    }
    return 0;
}
