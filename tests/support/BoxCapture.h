#pragma once
// Answers every message box with a fixed button and remembers what was shown.
#include <vector>

#include "engine/platform/MessageBox.h"

namespace TestSupport {

class BoxCapture {
public:
    explicit BoxCapture(int answer = xPlatform::IDCANCEL);
    ~BoxCapture();
    BoxCapture(const BoxCapture&) = delete;
    BoxCapture& operator=(const BoxCapture&) = delete;

    void Answer(int button) { m_answer = button; }
    const std::vector<xPlatform::eMessageBoxRequest>& Boxes() const { return m_boxes; }

private:
    int m_answer;
    std::vector<xPlatform::eMessageBoxRequest> m_boxes;
};

}  // namespace TestSupport
