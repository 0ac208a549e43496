#include "Game/CSS/Trajectories.h"

#include <algorithm>

#include "Game/Utility/SdlNumbers.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/io/ProfileResource.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"

namespace Game {

namespace {

Trajectories* g_instance = nullptr;
constexpr const char* START_VIEW = "startview";

class RenameEventData : public eEventData {
public:
    RenameEventData(const TrajectoryNamed* item, std::string newName) : trajectory(item), name(std::move(newName)) {}
    const char* ClassName() const override { return "class Game::RenameEventData"; }
    const TrajectoryNamed* trajectory;
    std::string name;
};

xHelper::xCamera::eKeyFrame ReadKeyFrame(xIo::xSdl::eReader& reader) {
    xHelper::xCamera::eKeyFrame frame;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        item.consumed = 1;
        if (item.Token() == "a")
            frame.a = Utility::ReadFinitePoint(item.reader, "a");
        else if (item.Token() == "b")
            frame.b = Utility::ReadFinitePoint(item.reader, "b");
        else if (item.Token() == "fov")
            frame.fov = Utility::ReadFiniteFloat(item.reader, "fov");
        else if (item.Token() == "time")
            frame.time = Utility::ReadFiniteFloat(item.reader, "time");
        else
            item.consumed = 0;
    });
    return frame;
}

}  // namespace

void TrajectoryNamed::ItemChanged(size_t frame) {
    if (frame >= Frames().size()) return;
    Update(xHelper::xCamera::eKeyFrame::FromCamera(xRender::cameraPerspective, Frames()[frame].time));
    Build();
}

Trajectories::Trajectories() {
    for (int id : {xScene::evGameModeSet, EV_DELETE_PREFIXED, xScene::EV_EDITOR_SAVE_BEGIN}) SetHandler(id, true);
}

Trajectories::~Trajectories() {
    for (int id : {xScene::evGameModeSet, EV_DELETE_PREFIXED, xScene::EV_EDITOR_SAVE_BEGIN}) SetHandler(id, false);
    if (g_instance == this) g_instance = nullptr;
}

Trajectories* Trajectories::Instance() { return g_instance; }
void Trajectories::SetInstance(Trajectories* trajectories) { g_instance = trajectories; }

void GetAllCameraTrajectories(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    const Trajectories* trajectories = GetTrajectories();
    if (!trajectories) return;
    for (size_t i = 0; i < trajectories->Count(); ++i) items.push_back(trajectories->At(i).Name());
}

void Trajectories::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case EV_DELETE_PREFIXED:
            if (const auto* data = event.DataAs<TrajectoryPrefixEventData>()) DeletePrefixed(data->prefix);
            break;
        case xScene::EV_EDITOR_SAVE_BEGIN:
            if (!xScene::eScene::the || !xScene::eScene::the->GameMode()) Store();
            break;
        case xScene::evGameModeSet:
            if (!m_startView)
                if (const TrajectoryNamed* start = Find(START_VIEW)) start->Show(0.0f);
            m_startView = false;
            break;
        default:
            break;
    }
}

void Trajectories::DeletePrefixed(std::string_view prefix) {
    if (prefix.empty()) {
        m_items.clear();
        return;
    }
    std::erase_if(m_items, [prefix](const std::unique_ptr<TrajectoryNamed>& item) { return item->Name().starts_with(prefix); });
}

TrajectoryNamed* Trajectories::Find(std::string_view name) const {
    for (const auto& item : m_items)
        if (item->Name() == name) return item.get();
    return nullptr;
}

TrajectoryNamed& Trajectories::Insert(size_t place, std::string name) {
    place = std::min(place, m_items.size());
    auto it = m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(place), std::make_unique<TrajectoryNamed>(std::move(name)));
    return **it;
}

void Trajectories::Rename(TrajectoryNamed& trajectory, std::string name) {
    if (!trajectory.Name().empty()) eEvent(EV_RENAMED, new RenameEventData(&trajectory, name)).Send();
    trajectory.SetName(std::move(name));
}

void Trajectories::LoadFrom(xIo::xSdl::eReader& reader) {
    std::vector<std::unique_ptr<TrajectoryNamed>> items;
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != "trajectory") return;
        item.consumed = 1;
        item.reader.ListItem();
        auto trajectory = std::make_unique<TrajectoryNamed>(item.reader.GetString());
        item.reader.Walk([&](xIo::xSdl::eReaderIterator& part) {
            if (!part.Named()) return;
            if (part.Token() == "off") {
                part.consumed = 1;
                trajectory->SetOff(part.reader.GetBool());
            } else if (part.Token() == "key") {
                part.consumed = 1;
                part.reader.ListItem();
                trajectory->Update(ReadKeyFrame(part.reader));
            }
        });
        trajectory->Build();
        items.push_back(std::move(trajectory));
    });
    m_items = std::move(items);
}

void Trajectories::StoreTo(xIo::xSdl::eWriter& writer) const {
    using xIo::xSdl::endl;
    for (const auto& item : m_items) {
        writer.begb("trajectory") << item->Name() << endl;
        writer["off"] << item->IsOff() << endl;
        for (const auto& frame : item->Frames()) {
            writer.begb("key") << endl;
            writer["a"] << frame.a.x << frame.a.y << frame.a.z << endl;
            writer["b"] << frame.b.x << frame.b.y << frame.b.z << endl;
            writer["fov"] << frame.fov << endl;
            writer["time"] << frame.time << endl;
            writer.endbl();
        }
        writer.endbl();
    }
}

void Trajectories::Load() {
    if (!xIo::xRepository::Exist(FILE)) {
        xConsole::eWriter(xConsole::MODE_NORMAL) << "Can not find camera trajectoriesDB . File " << FILE << " not exist."
                                                 << xConsole::endl;
        return;
    }
    try {
        xIo::xSdl::eReader reader(FILE);
        LoadFrom(reader);
    } catch (const xIo::xSdl::EFormat& error) {
        xDebug::Error("CSS\\CameraTrajectories", 0, error.what());
    }
}

bool Trajectories::Store() const {
    const std::string resource = xIo::EditorResource(FILE);
    if (resource.empty()) return false;
    xIo::xSdl::eWriter writer(resource);
    if (!writer.IsOpen()) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "Can't write " << resource << xConsole::endl;
        return false;
    }
    StoreTo(writer);
    return writer.Close();
}

void Trajectories::StartTrajectory(const xHelper::xCamera::eTrajectory& trajectory, unsigned flags) {
    if (trajectory.Frames().empty()) {
        xDebug::Warning(0, "CSS\\CameraTrajectories", 0, "Start camera trajectory: trajectory is empty! Not starting.");
        return;
    }
    if (xHelper::xCamera::ePlayer* player = xHelper::xCamera::ePlayer::Get()) player->Start(&trajectory, flags);
}

void Trajectories::StopTrajectory() {
    if (xHelper::xCamera::ePlayer* player = xHelper::xCamera::ePlayer::Get()) player->Stop();
}

}  // namespace Game
