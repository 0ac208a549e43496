#pragma once
// Answers every message box with a fixed button and remembers what was shown. With
// ThrowOnFatal, a fatal-error box throws FatalBoxThrown (its text) instead of being answered, so a
// test sees the fatal error the process would end with.
#include <stdexcept>
#include <vector>

#include "engine/platform/MessageBox.h"

namespace TestSupport {

struct FatalBoxThrown : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class BoxCapture {
public:
    struct ThrowOnFatal {};

    explicit BoxCapture(int answer = xPlatform::IDCANCEL);
    // Fatal boxes throw; the others are answered Cancel (the program goes on).
    explicit BoxCapture(ThrowOnFatal);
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
