#include "Game/CSS/RegisterCSS.h"

#include "Game/CSS/CSSCommands.h"
#include "Game/CSS/CSSManager.h"
#include "Game/CSS/CSSRenderLayer.h"
#include "Game/CSS/CSSScript.h"
#include "Game/CSS/LinkedCameraPlayer.h"
#include "Game/CSS/ScreenFader.h"
#include "Game/CSS/eCameraManagerBar.h"
#include "Game/CameraControl/CutScenePlaying.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"

namespace Game {

void RegisterCSS() {
    Utility::RegisterSceneExtender<CSSManager>(1);
    Utility::RegisterSceneExtender<ScreenFader>(1);
    Utility::RegisterSceneExtender<LinkedCameraPlayer>(1);
    CSS::RegisterCSSTunables();
    RegisterCSSCommands();
    RegisterCSSRenderLayer();
    xSceneControl::RegisterCameraManager();
    Camera::SetCutScenePlayingQuery([] {
        const CSSManager* css = GetCutSceneManager();
        return css && css->GetState() != CSSManager::STATE_IDLE;
    });
}

}  // namespace Game
