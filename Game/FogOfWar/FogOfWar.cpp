#include "Game/FogOfWar/FogOfWar.h"

#include <cstdint>

#include "Game/Kingdoms/Kingdoms.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/io/DiskName.h"
#include "engine/io/FileStream.h"
#include "engine/io/GetStream.h"
#include "engine/io/Repository.h"
#include "engine/scene/Manager.h"
#include "engine/scene/State.h"

namespace Game {

namespace {

void PutU8(std::vector<uint8_t>& out, unsigned value) { out.push_back(static_cast<uint8_t>(value)); }
void PutU16(std::vector<uint8_t>& out, unsigned value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// The folder of the map being written or read (a saved game's lies in the player's storage).
std::string WorkingFolder() {
    const std::string map = xScene::WorkingManager->MapName();
    const size_t slash = map.rfind('/');
    return slash == std::string::npos ? xScene::WorkingManager->Folder() : map.substr(0, slash + 1);
}

}  // namespace

void FogOfWar::WriteFogmaps(xIo::eStream& stream) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    const unsigned count = kingdoms ? static_cast<unsigned>(kingdoms->Count()) : 0;
    std::vector<uint8_t> header;
    PutU8(header, 0);                          // id length
    PutU8(header, 0);                          // colour-map type
    PutU8(header, 3);                          // uncompressed black and white
    PutU16(header, 0);                         // colour map: first entry
    PutU16(header, 0);                         //             length
    PutU8(header, 0);                          //             entry size
    PutU16(header, 0);                         // x origin
    PutU16(header, 0);                         // y origin
    PutU16(header, ZQFogmap::SIZE);            // width
    PutU16(header, ZQFogmap::SIZE * count);    // height: one map under the other
    PutU8(header, 1);                          // bits per pixel
    PutU8(header, 0x20);                       // top-left origin
    stream.Write(header.data(), header.size());
    if (kingdoms)
        for (const auto& kingdom : *kingdoms) kingdom->GetFogmap().WriteBits(stream);
}

bool FogOfWar::SaveFogmapsTo(const std::string& folder, std::string* failure) {
    const std::string path = folder + FILE_NAME;
    std::string why;
    std::unique_ptr<xIo::eStream> stream = xIo::GetStream(path, xIo::STREAM_WRITE, 0x8000, &why);
    bool written = stream && stream->IsOpen();
    if (written) {
        WriteFogmaps(*stream);
        if (auto* file = dynamic_cast<xIo::eFileStream*>(stream.get())) {
            written = file->Close();
            if (!written) why = file->ErrorText();
        }
    }
    if (written) return true;
    std::string line = "Can't save logical fogmaps " + xIo::xRepository::DiskName(path);
    if (!why.empty()) line += ": " + why;
    if (failure)
        *failure = line;
    else
        xConsole::eWriter(xConsole::MODE_ERROR) << line << xConsole::endl;
    return false;
}

void FogOfWar::SaveFogmaps() {
    xScene::eManager* manager = xScene::WorkingManager;
    if (!manager || !xScene::state.GameMode()) return;
    // The fog file is part of the saved game: one that is not written whole fails the save, which
    // says so once, and the save it would have replaced stays.
    const std::string folder = WorkingFolder();
    std::string failure;
    if (!SaveFogmapsTo(folder, &failure)) manager->StoreFailed(folder + FILE_NAME, failure);
}

bool FogOfWar::ReadFogmaps(xIo::eStream& stream, const std::string& name, bool legacy) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!kingdoms) return true;
    uint8_t header[HEADER_BYTES];
    bool whole = legacy || stream.Read(header, sizeof header) == sizeof header;
    int loaded = 0;
    for (const auto& kingdom : *kingdoms) {
        ZQFogmap& map = kingdom->GetFogmap();
        if (whole && map.ReadBits(stream, !legacy))
            ++loaded;
        else {
            whole = false;
            map.Reset();
        }
    }
    // The load is made all the same: a warning, which fails no console command that loads.
    if (!whole)
        xConsole::eWriter(xConsole::MODE_INFO)
            << "Fog file " << name << " ends early: it holds the fog of " << std::to_string(loaded) << " of "
            << std::to_string(kingdoms->Count()) << " kingdoms; the others stay fogged" << xConsole::endl;
    return whole;
}

void FogOfWar::LoadFogmapsFrom(const std::string& folder) {
    bool legacy = false;
    std::string path = folder + FILE_NAME;
    if (!xIo::xRepository::Exist(path)) {
        path = folder + LEGACY_FILE_NAME;
        legacy = true;
        if (!xIo::xRepository::Exist(path)) return;
    }
    std::unique_ptr<xIo::eStream> stream = xIo::GetStream(path, xIo::STREAM_READ, 0x8000);
    if (!stream || !stream->IsOpen()) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can't load logical fogmaps " << path << xConsole::endl;
        return;
    }
    ReadFogmaps(*stream, path, legacy);
}

void FogOfWar::LoadFogmaps() {
    if (xScene::WorkingManager) LoadFogmapsFrom(WorkingFolder());
}

}  // namespace Game
