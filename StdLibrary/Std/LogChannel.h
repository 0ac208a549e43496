#pragma once
// One of the two logs: its own file output first, then the outputs others added.
#include <memory>
#include <vector>

#include "StdLibrary/Std/FileOutput.h"
#include "StdLibrary/Std/ILogOutput.h"

namespace LogManager {

struct Channel {
    std::unique_ptr<FileOutput> fileOutput;  // owned
    std::vector<ILogOutput*> outputs;        // the file output, then outputs not owned
};

}  // namespace LogManager
