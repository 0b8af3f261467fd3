/*
 * Paints a Step2MenuButton with the shared toggle-button pictures and a caption. It adds a marked
 * flag to the base's lit and pressed states, and picks the picture and the caption's colour from
 * all of them together.
 */
#include "widgets/ReleaseMenuButton.h"

#include "assets/SkinImages.h"
#include "widgets/ToggleImageButton.h"

ReleaseMenuButton::ReleaseMenuButton (const juce::String& name)
    : Step2MenuButton (name)
{
}

void ReleaseMenuButton::setMarked (bool shouldBeMarked)
{
    if (marked != shouldBeMarked)
    {
        marked = shouldBeMarked;
        repaint();
    }
}

void ReleaseMenuButton::paintButton (juce::Graphics& g, bool, bool)
{
    auto picture = SkinToggleState::idle;

    // The first matching case wins. A disabled button shows off even when marked, pressed or on
    // beats lit and hover, and marked alone only reaches the lit idle picture.
    if (! isEnabled())
        picture = SkinToggleState::off;
    else if (getState() == buttonDown || getToggleState())
        picture = SkinToggleState::litFocused;
    else if (isLit() || getState() == buttonOver)
        picture = SkinToggleState::litOn;
    else if (marked)
        picture = SkinToggleState::litIdle;

    g.drawImageAt (SkinImages::get (SkinImageSets::toggleButton[picture]), 0, 0);

    // The caption is bright whenever the button is marked, lit, hovered, pressed or on. So a
    // merely marked button still gets the bright colour.
    const auto bright = marked || isLit() || ! isIdle();
    const auto colour = ! isEnabled() ? juce::Colour (0xff2f366b)
                      : bright ? juce::Colour (0xfffdc641)
                      : juce::Colour (0xff787878);
    // The toggle pictures' face is narrower than the button: the caption goes on it.
    drawCaption (g, colour, 16.0f, ToggleImageButton::getCaptionArea (getLocalBounds()));
}
