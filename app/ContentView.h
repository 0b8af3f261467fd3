#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The viewport below the top strip: it scrolls the content when the window is smaller than the panel. */
class ContentView : public juce::Viewport
{
public:
    /** Takes ownership of the content component. */
    explicit ContentView (juce::Component* contentComp);
    ~ContentView() override;

    /** Called when the keyboard focus comes to the view or into the effect panel it shows. */
    std::function<void()> onFocusEntered;

    void focusGained (FocusChangeType) override;
    void focusOfChildComponentChanged (FocusChangeType) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ContentView)
};
