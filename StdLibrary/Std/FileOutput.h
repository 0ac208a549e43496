#pragma once
// A log output that writes to a file. Opening it keeps the previous run's file as "<name>.old".
#include <cstdint>
#include <fstream>
#include <string>

#include "StdLibrary/Std/ILogOutput.h"

namespace LogManager {

class FileOutput : public ILogOutput {
public:
    // Flag bits.
    static constexpr int32_t RelativeToExecutable = 1;  // the name is below the executable's folder
    static constexpr int32_t FlushEachWrite = 2;
    static constexpr int32_t TimePrefix = 4;  // "%.4f: " seconds of real time since the library was loaded

    // A null name is taken as empty. A file that cannot be created leaves the output closed; its
    // writes are lost.
    FileOutput(const char* fileName, int32_t flags);
    FileOutput(const wchar_t* fileName, int32_t flags);
    ~FileOutput() override;
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    void Write(const char* text) override;

    bool IsOpen() const { return m_file.is_open(); }
    int32_t Flags() const { return m_flags; }
    // The name the file was opened under (below the executable's folder for flag 1).
    const std::string& FullName() const { return m_fullName; }

private:
    void Open(const std::string& fileName);

    std::ofstream m_file;
    int32_t m_flags;
    std::string m_fullName;
};

}  // namespace LogManager
