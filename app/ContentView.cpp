/*
 * Calls onFocusEntered whenever keyboard focus lands on the viewport or anywhere inside its
 * content.
 */
#include "app/ContentView.h"

ContentView::ContentView (juce::Component* contentComp)
{
    setViewedComponent (contentComp, true);
}

ContentView::~ContentView() = default;

void ContentView::focusGained (FocusChangeType)
{
    if (onFocusEntered != nullptr)
        onFocusEntered();
}

void ContentView::focusOfChildComponentChanged (FocusChangeType)
{
    // This also fires when focus leaves a child, so it calls back only while focus is still within
    // the view.
    if (hasKeyboardFocus (true) && onFocusEntered != nullptr)
        onFocusEntered();
}
