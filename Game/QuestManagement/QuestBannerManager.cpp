/*
 * Keeps one counted handle per banner name and drives the banners through it. Init reads the
 * effect type that later registrations hand to their banners; AddBanner and RemoveBanner then move
 * the count, and Quant passes each step on to the registered banners. The handles are owned here,
 * the banners are not, so a banner has to outlive its handle.
 */
#include "Game/QuestManagement/QuestBannerManager.h"

#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"

namespace Game {

xScene::eExtender::eIR_Info QuestBannerManager::static_info;

QuestBannerManager* QuestBannerManager::Get() { return SE_Get<QuestBannerManager>(static_info); }

QuestBannerManager::EFileAccessError::EFileAccessError(const string& file)
    : std::runtime_error("Can't access file " + file + " while loading quest banner manager!"), file(file) {}

// The handles go; the banners belong to their conditions and stay as they are.
QuestBannerManager::~QuestBannerManager() = default;

void ReadBannerManagerSet(xIo::xSdl::eReader& reader, xEntity::xRaw::eId& type) {
    if (!reader.Check(xIo::xSdl::LEX_OPEN)) reader.Fail("a banner file is one block");
    // Reading into a copy keeps the caller's type intact when the reader throws halfway; a block
    // without the entry hands back the type it came with.
    xEntity::xRaw::eId read = type;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != "primaryquestentity") return;
        item.consumed = 1;
        read = xEntity::xRaw::eId(reader.GetString());
    });
    if (!reader.CheckEOF()) reader.Fail("nothing may follow the banner file's block");
    type = read;
}

void QuestBannerManager::ReadFile() {
    // Cleared before anything can throw, so a failed read leaves an empty type and not the one
    // from an earlier read.
    m_effectType = xEntity::xRaw::eId();
    if (!xIo::xRepository::Exist(FILE)) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can't access file " << FILE << " while loading quest banner mananger!"
                                                << xConsole::endl;
        throw EFileAccessError(FILE);
    }
    xIo::xSdl::eReader reader(FILE);
    xEntity::xRaw::eId type;
    ReadBannerManagerSet(reader, type);
    m_effectType = type;
}

void QuestBannerManager::Init() {
    try {
        ReadFile();
    } catch (const EFileAccessError&) {
        // Reported; banners show without an effect.
    } catch (const xIo::xSdl::EFormat& error) {
        // ReadFile stores the type only after a full read, so after bad data it is still empty
        // here. Other exceptions pass through to the caller.
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
    }
}

// Compares names as they are now, since a handle asks its banner each time. A linear search; the
// first match wins.
std::vector<std::unique_ptr<QuestBannerRefCounted>>::iterator QuestBannerManager::Find(const QuestBanner& banner) {
    const string name = banner.Name();
    return std::find_if(m_banners.begin(), m_banners.end(), [&](const auto& handle) { return handle->Name() == name; });
}

void QuestBannerManager::AddBanner(QuestBanner* banner) {
    if (!banner) return;
    // A second banner of the same name only raises the count: the handle keeps pointing at the
    // first one, and the newcomer is neither stored nor shown.
    if (auto found = Find(*banner); found != m_banners.end()) {
        ++(*found)->count;
        return;
    }
    auto handle = std::make_unique<QuestBannerRefCounted>(banner);
    handle->count = 1;
    // The type must be set before Show, which spawns the effects with the type stored in the
    // banner.
    handle->SetFx(m_effectType);
    handle->effectType = m_effectType;
    handle->Show(true);
    handle->visible = true;
    m_banners.push_back(std::move(handle));
}

void QuestBannerManager::RemoveBanner(QuestBanner* banner) {
    auto found = banner ? Find(*banner) : m_banners.end();
    if (found == m_banners.end()) {
        xDebug::Warning(1, "QuestManagement/QuestBannerManager", 148, "Trying to remove not registered quest banner");
        return;
    }
    // Two registrations under one name make the count 2: the first removal leaves 1 and returns
    // here, the second reaches 0, hides the banner and drops the handle.
    if (--(*found)->count != 0) return;
    (*found)->Show(false);
    (*found)->visible = false;
    m_banners.erase(found);
}

void QuestBannerManager::Quant(unsigned) {
    for (const auto& handle : m_banners) handle->Update();
}

string QuestBannerManager::Dump() const {
    string text;
    for (const auto& handle : m_banners) text += handle->Name() + "; ref count " + std::to_string(handle->count) + "\n";
    return text;
}

}  // namespace Game
