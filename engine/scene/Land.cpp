#include "engine/scene/Land.h"

#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace xScene {

namespace xLand {

eExtender::eIR_Info eLand::static_info;

eLand* eLand::Get() { return SE_Get<eLand>(static_info); }

void eLand::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    eExtender::Store(writer, prototype);
    writer["height"] << m_height << xIo::xSdl::endl;
}

void eLand::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.Named() && it.Token() == "height") {
        it.reader >> m_height;
        it.consumed = 1;
    }
    eExtender::LoadIt(it);
}

eType TypeByPos(const Vec3&) { return eType::Ground; }

}  // namespace xLand

float LandAltitude(float, float) {
    const xLand::eLand* land = xLand::eLand::Get();
    return land ? land->Height() : 0.0f;
}

Vec3 LandNormal(const Vec3&) { return Vec3::K; }

}  // namespace xScene
