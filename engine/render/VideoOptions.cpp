#include "engine/render/VideoOptions.h"

#include <memory>

#include "engine/dda/Declare.h"
#include "engine/dda/Exchange.h"
#include "engine/render/RenderSwitches.h"

namespace xRender {

eVideoOptions::eVideoOptions() : eParameter("video") {}

void eVideoOptions::Update() {
    if (xDda::SublevelBegin("screen")) {
        xDda::Exchange("resolution", m_resolution);
        xDda::Exchange("full_screen", m_fullScreen);
        xDda::SublevelEnd();
    }
    xDda::Exchange("gamma", m_gamma);
    xDda::Exchange("texture_quality", m_textureQuality);
    xDda::eValueInfo shadow;
    shadow.names = &xShadow::Types();
    xDda::Exchange("shadow", xShadow::type, shadow);
}

void RegisterVideoOptions() {
    for (eOptions::eParameter* parameter : eOptions::Group("video").Parameters()) {
        if (dynamic_cast<eVideoOptions*>(parameter)) return;
    }
    eOptions::Keep(std::make_unique<eVideoOptions>());
}

}  // namespace xRender
