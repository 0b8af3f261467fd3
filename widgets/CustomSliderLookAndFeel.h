#pragma once

#include "widgets/CustomLookAndFeel.h"

/** The range slider's thumbs: each thumb is a slider of its own that draws only its 6x18 pointer;
    the range slider paints the track and the bar between the thumbs.

    Both kinds keep their first and last positions 9 pixels inside the thumb's bounds, so that a
    pointer at either end is drawn whole: a value step is then 29 pixels on the narrow slider (three
    steps a thumb, 76 pixels wide) and 19 pixels on the wide one (eight shared steps, 151 pixels
    wide), which is also how far the wide maximum thumb lies right of the minimum. The range
    slider's bar and its choice of the upper thumb are computed with those steps.
*/
class CustomSliderLookAndFeel : public CustomLookAndFeel
{
public:
    /** Pixels per value step of the two kinds of range slider, how far a thumb's first position
        lies inside its bounds, and the width of a thumb's pointer. */
    static constexpr int narrowStep = 29, wideStep = 19, thumbRadius = 9, pointerWidth = 6;

    CustomSliderLookAndFeel();
    ~CustomSliderLookAndFeel() override;

    /** Only a horizontal thumb is drawn: the right-hand pointer for a thumb whose left edge lies
        right of x 39 in its parent, else the left-hand one; highlighted while the thumb has the
        keyboard focus and is enabled. No track and no background. */
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;

    /** How far the first and last positions lie inside the thumb's bounds: 9 pixels on both kinds
        (2 x 29 = 76 - 18 narrow, 7 x 19 = 151 - 18 wide), room for the 6-pixel pointer at either end. */
    int getSliderThumbRadius (juce::Slider&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomSliderLookAndFeel)
};
