/*
 * Installs a handler that records each message box and returns the button set at that moment; the
 * destructor replaces it with an empty one.
 */
#include "support/BoxCapture.h"

namespace TestSupport {

BoxCapture::BoxCapture(int answer) : m_answer(answer) {
    xPlatform::SetMessageBoxHandler([this](const xPlatform::eMessageBoxRequest& request) {
        m_boxes.push_back(request);
        return m_answer;
    });
}

BoxCapture::BoxCapture(ThrowOnFatal) : m_answer(xPlatform::IDCANCEL) {
    xPlatform::SetMessageBoxHandler([this](const xPlatform::eMessageBoxRequest& request) {
        m_boxes.push_back(request);
        // Thrown after the request is stored, so Boxes() holds the fatal one too.
        if (request.kind == xPlatform::eBoxKind::Fatal) throw FatalBoxThrown(request.text);
        return m_answer;
    });
}

BoxCapture::~BoxCapture() { xPlatform::SetMessageBoxHandler({}); }

}  // namespace TestSupport
