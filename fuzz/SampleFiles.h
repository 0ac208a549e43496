#pragma once
// Shipped files a fuzz target reads through the repository, from a folder of its own mounted once:
// the sample's copies (from $TARVANE_SAMPLE_DATA; empty without it), of which each input replaces
// one.
//
//     static const FuzzSupport::SampleFiles files("unit-tables", "/gamedata/units/", "gameData/units",
//                                                 {"rpg_params.xml", "unit_actions.xml"});
//     files.Write(data[0] % 2, rest);   // that file holds the input, the others the sample's
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ConsoleOutput.h"
#include "engine/io/Repository.h"

namespace FuzzSupport {

class SampleFiles {
public:
    // The files are named below the sample's `sampleFolder` and below the mount point alike.
    SampleFiles(const std::string& tag, const std::string& mountPoint, const std::string& sampleFolder,
                std::vector<std::string> files)
        : m_files(std::move(files)) {
        xConsole::SetOutput(xConsole::GetDisplay(), nullptr);
        m_folder = std::filesystem::temp_directory_path() / ("tarvane-" + tag + "-fuzz-" + std::to_string(::getpid()));
        const char* data = std::getenv("TARVANE_SAMPLE_DATA");
        for (const std::string& file : m_files) {
            std::string sample;
            if (data) {
                std::ifstream in(std::filesystem::path(data) / sampleFolder / file, std::ios::binary);
                sample.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            m_samples.push_back(sample);
            std::filesystem::create_directories((m_folder / file).parent_path());
            std::ofstream(m_folder / file, std::ios::binary) << sample;
        }
        // Mounted with every file present: the files are rewritten under it.
        xIo::xRepository::Mount(m_folder.string(), mountPoint);
    }

    // The file at `which` holds the bytes, every other its sample.
    void Write(std::size_t which, const std::string& bytes) const {
        for (std::size_t f = 0; f < m_files.size(); ++f)
            std::ofstream(m_folder / m_files[f], std::ios::binary | std::ios::trunc) << (f == which ? bytes : m_samples[f]);
    }
    // Whether every sample was at hand (not empty).
    bool Complete() const {
        for (const std::string& sample : m_samples)
            if (sample.empty()) return false;
        return true;
    }

private:
    std::vector<std::string> m_files;
    std::vector<std::string> m_samples;
    std::filesystem::path m_folder;
};

}  // namespace FuzzSupport
