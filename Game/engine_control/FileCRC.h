#pragma once
// The checksum of a file's bytes, added to a running checksum: CalculateFileCRC(a) then (b) gives
// the checksum of a's bytes followed by b's. A file that cannot be opened adds nothing.
#include <string>

class eCRC;

namespace Game {

void CalculateFileCRC(const std::string& fileName, eCRC& checksum);

}  // namespace Game
