#pragma once
// The standard class "Counter": a panel that shows one value of a list ("counter_values", texts
// separated by "," or ";") in its label between a decrement and an increment button, optionally
// wrapping around at either end ("cycled"), and tells its listener when the shown value changes.
// The shown value is "value"; writing one of the values there selects it at the next update,
// writing "counter_values" starts again at the first value.
//
//   GUI::Counter::SetListener(&speedWindow, window.FindChild("game_speed"));
#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/Panel.h"

namespace GUI {

class CounterListener;
class CounterSubscriber;

class Counter : public Panel {
public:
    Counter();
    // Takes its subscribers off its buttons before they go.
    ~Counter() override;

    // The listener of the component when it is a counter (true); false and nothing changes
    // otherwise.
    static bool SetListener(CounterListener* listener, BaseComponent* component);

    void FillProperties() override;
    void FillChildren() override;
    // Parses the values, follows a changed "value", then the panel's changes.
    bool ApplyChanges() override;

    // Shows values[index] (empty for an index outside the list) and tells the listener.
    void SetIndex(unsigned index);
    // Writes values[index] to "value" and follows it; the index must be valid.
    void SelectIndex(unsigned index);
    void Increment();
    void Decrement();
    // Splits "counter_values" again when it changed, and selects the first value.
    void ParseValues();
    // When "value" differs from the label's caption and is one of the values, shows it.
    void SyncIndexFromCaption();

    unsigned GetCurrentIndex() const { return m_currentIndex; }
    const std::vector<std::string>& GetValues() const { return m_values; }

private:
    BaseComponent* m_incButton = nullptr;
    BaseComponent* m_decButton = nullptr;
    BaseComponent* m_label = nullptr;
    unsigned m_currentIndex = 0;
    std::string m_parsedText;
    std::vector<std::string> m_values;
    CounterListener* m_listener = nullptr;
    std::unique_ptr<CounterSubscriber> m_decSubscriber;
    std::unique_ptr<CounterSubscriber> m_incSubscriber;
};

}  // namespace GUI
