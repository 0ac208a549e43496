#include "Game/CameraControl/CameraSerializer.h"

#include "Game/CameraControl/CurrentCameraControl.h"
#include "Game/CameraControl/ZQCameraControl.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/ui/CameraControl.h"

namespace Game {

CameraSerializer* CameraSerializer::Get() { return Utility::FindSceneExtender<CameraSerializer>(); }

const xScene::eExtender::eIR_Info& CameraSerializer::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<CameraSerializer>();
}

void CameraSerializer::LoadFrom(xIo::xSdl::eReader& reader, int) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        if (item.Token() == CameraStructure::BLOCK) {
            item.consumed = 1;
            auto structure = std::make_unique<CameraStructure>();
            structure->Load(item.reader);
            m_loaded = std::move(structure);
        } else if (item.Token() == CameraGlide::BLOCK) {
            item.consumed = 1;
            CameraGlide glide;
            glide.Load(item.reader);
            m_glide = glide;
        }
    });
}

void CameraSerializer::StoreTo(xIo::xSdl::eWriter& writer, int place) {
    writer.begb(CameraStructure::BLOCK) << xIo::xSdl::endl;
    CameraStructure::FromCamera().Store(writer);
    writer.endbl();
    // A glide set going by the game (the kingdoms' builders look at what they place) goes on after
    // a load; a level's map has none. A game loaded from the main menu has no camera control until
    // its level starts, which hands the control the loaded glide: a save made before then keeps it.
    std::optional<CameraGlide> glide;
    if (place & xScene::PLACE_STATE) {
        if (const ZQCameraControl* control = GetZQCameraControl())
            glide = control->Glide();
        else if (!GetCurrentCameraControl())
            glide = m_glide;
    }
    if (glide) {
        writer.begb(CameraGlide::BLOCK) << xIo::xSdl::endl;
        glide->Store(writer);
        writer.endbl();
    }
}

bool CameraSerializer::Apply() const {
    if (!m_loaded) return false;
    m_loaded->ApplyToCamera();
    // A glide of the game that ran before the load is no part of the loaded one.
    if (ZQCameraControl* control = GetZQCameraControl()) control->SetGlide(m_glide);
    return true;
}

namespace {
// The control InitCamera made; the engine points at it while it is current.
std::unique_ptr<xSceneControl::eCameraControl>& OwnedControl() {
    static std::unique_ptr<xSceneControl::eCameraControl> control;
    return control;
}
}  // namespace

void InitCamera(xEntity::eEntity* target) {
    OwnedControl().reset(CreateCameraControl("default"));
    xSceneControl::current_cc = OwnedControl().get();
    const CameraSerializer* serializer = CameraSerializer::Get();
    if (serializer && serializer->Apply()) return;
    if (ZQCameraControl* camera = GetZQCameraControl()) camera->SetDefaultCameraPosition(target);
}

void ReleaseCamera() { OwnedControl().reset(); }

}  // namespace Game
