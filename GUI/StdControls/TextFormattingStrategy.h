#pragma once
// How a label lays out and draws its text. A label holds one strategy at a time and swaps it
// when "formatted_mode" changes: Label::DefaultLabelFormattingStrategy for plain text,
// TaggedTextFormattingStrategy for the tagged-text markup. Layout state lives in the label.
#include <string>
#include <utility>

namespace GUI {

class Label;

class TextFormattingStrategy {
public:
    explicit TextFormattingStrategy(std::string name) : m_name(std::move(name)) {}
    virtual ~TextFormattingStrategy() = default;
    TextFormattingStrategy(const TextFormattingStrategy&) = delete;
    TextFormattingStrategy& operator=(const TextFormattingStrategy&) = delete;

    const std::string& GetName() const { return m_name; }

    // The laid-out text fits the label's height.
    virtual bool Fits(Label& label) = 0;
    // Whether this strategy formats the text; a refusal keeps the previous layout.
    virtual bool Accepts(Label& label, const std::string& text) = 0;
    // Lays the text out; true asks the label to tell its label user.
    virtual bool Format(Label& label, const std::string& text) = 0;
    virtual void Draw(Label& label) = 0;
    // Shows the text scrolled by `offset` pixels.
    virtual bool Scroll(Label& label, int offset) = 0;
    // Lays the text out unconditionally.
    virtual void ForceFormat(Label& label, const std::string& text) = 0;
    // `factor` 0 to 1 scales the text's opacity.
    virtual void SetAlpha(float factor) = 0;
    // The label moved by that many pixels.
    virtual void Move(int /*dx*/, int /*dy*/) {}
    virtual void ResetScroll() {}
    virtual int GetTextHeight(Label& label) = 0;

private:
    std::string m_name;
};

}  // namespace GUI
