/*
 * Lays two thumb sliders over a painted track to edit a pair of document integers, a minimum and a
 * maximum. The narrow layout gives each thumb its own track; the wide one lays both thumbs over
 * one shared track. setValuePointers loads the thumbs without notifications. A thumb moved by
 * mouse or by stepFocusedThumb reaches sliderValueChanged, which keeps the wide thumbs from
 * crossing, writes the value and its label through storeValue, and commits through the PanelHost
 * found above the slider. In the wide layout, thumbMouseMoved decides which of the overlapping
 * thumbs lies on top.
 */
#include "widgets/CustomSlider.h"

#include "widgets/ComboLabel.h"
#include "widgets/PanelHost.h"
#include "widgets/WidgetFocus.h"

namespace
{
// Narrow: a track per thumb. Wide: two thumbs over one track, the maximum's one step to the right,
// so that its position p points where the minimum's p + 1 does.
const juce::Rectangle<int> narrowMinBounds (39, 5, 76, 23), narrowMaxBounds (126, 5, 76, 23);
const juce::Rectangle<int> wideMinBounds (36, 5, 151, 23), wideMaxBounds (55, 5, 151, 23);
// 55 - 36 = 19 pixels, exactly one wide step, so the two wide thumbs' coordinates differ by one
// position.
const int wideThumbOffset = wideMaxBounds.getX() - wideMinBounds.getX();

// The bar's caps meet the thumbs' pointers: the left cap starts under the minimum's pointer, the
// right one ends under the maximum's.
constexpr int leftCapInset = 14, rightCapInset = -2, capWidth = 12, barTop = 9;
} // namespace

// Maps a wide thumb's position to its stored value and back: identity for the minimum, a shift by
// 4 modulo 8 for the maximum, which is its own inverse (position 1 gives 5, and 5 gives 9 % 8 =
// 1); anything outside 0..7 gives 0.
int thumbValueMap (RangeThumb thumb, int position) noexcept
{
    if (position < 0 || position > 7)
        return 0;

    return thumb == RangeThumb::minimum ? position : (position + 4) % 8;
}

CustomSlider::CustomSlider (bool isWide, ComboLabel* minimumLabel, ComboLabel* maximumLabel)
    : wide (isWide), minLabel (minimumLabel), maxLabel (maximumLabel)
{
    for (auto* thumb : { &minThumb, &maxThumb })
    {
        thumb->setLookAndFeel (&thumbSkin);
        thumb->setSliderStyle (juce::Slider::LinearHorizontal);
        thumb->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        thumb->setRange (0.0, (double) topPosition(), 1.0);
        thumb->setWantsKeyboardFocus (true);
        addAndMakeVisible (thumb);
        thumb->addListener (this);

        // Only the wide thumbs overlap, so only they report mouse moves for thumbMouseMoved.
        if (wide)
            thumb->addThumbMouseListener (this);
    }
}

CustomSlider::~CustomSlider()
{
    for (auto* thumb : { &minThumb, &maxThumb })
    {
        thumb->removeThumbMouseListener (this);
        thumb->removeListener (this);
        thumb->setLookAndFeel (nullptr);
    }
}

void CustomSlider::setValuePointers (int32_t* newMinValue, int32_t* newMaxValue)
{
    minValue = newMinValue;
    maxValue = newMaxValue;

    // A refresh shows the document as it is: no pinning, no writing, no commit.
    if (minValue != nullptr)
        minThumb.setValue ((double) (wide ? thumbValueMap (RangeThumb::minimum, (int) *minValue) : (int) *minValue),
                           juce::dontSendNotification);

    // In the wide layout the stored maximum goes through thumbValueMap to become a thumb position,
    // the reverse of what storeValue does.
    if (maxValue != nullptr)
        maxThumb.setValue ((double) (wide ? thumbValueMap (RangeThumb::maximum, (int) *maxValue) : (int) *maxValue),
                           juce::dontSendNotification);

    repaint();
}

void CustomSlider::storeValue (RangeThumb thumb, int thumbPosition)
{
    // The stored form is written to the document and to the label's own value, each only where its
    // pointer is set; the label's text is refreshed whenever there is a label.
    const int v = wide ? thumbValueMap (thumb, thumbPosition) : thumbPosition;

    if (auto* target = thumb == RangeThumb::minimum ? minValue : maxValue)
        *target = v;

    if (auto* label = thumb == RangeThumb::minimum ? minLabel : maxLabel)
    {
        if (auto* shown = label->getValuePointer())
            *shown = v;

        label->updateText();
    }
}

void CustomSlider::sliderValueChanged (juce::Slider* slider)
{
    const bool minimumMoved = slider == &minThumb;
    auto& moved = minimumMoved ? minThumb : maxThumb;
    const auto& other = minimumMoved ? maxThumb : minThumb;

    // The wide thumbs share one scale: the one that moved stops at the other.
    if (wide && position (maxThumb) < position (minThumb))
        moved.setValue (other.getValue(), juce::dontSendNotification);

    // After the clamp: with the minimum at 3 and the maximum at 5, a maximum dragged to 2 is set
    // back to 3 without a second notification, and 3 is what gets stored.
    storeValue (minimumMoved ? RangeThumb::minimum : RangeThumb::maximum, position (moved));
    repaint();

    // Without a host the value is still stored and shown; only the commit is skipped.
    if (auto* host = PanelHost::find (this))
        host->commitSettingsChange();
}

void CustomSlider::thumbMouseMoved (SliderWrapper& thumb, int x)
{
    // Where each thumb's pointer lies in the coordinates of the thumb under the mouse; the thumb
    // whose pointer is nearer ends on top. The mouse is measured from the middle of the pointer of
    // position 0.
    constexpr int step = CustomSliderLookAndFeel::wideStep;
    const int mouse = x - (CustomSliderLookAndFeel::thumbRadius + CustomSliderLookAndFeel::pointerWidth / 2);
    const int minPos = position (minThumb), maxPos = position (maxThumb);

    if (&thumb == &minThumb)
    {
        // From the minimum thumb, the maximum's pointer sits one offset further right. E.g. minPos
        // 2, maxPos 3, x 88: mouse 76, d = 76 - (57 + 19) = 0, e = 76 - 38 = 38, so the minimum
        // goes behind; a tie changes nothing.
        const int d = mouse - (step * maxPos + wideThumbOffset);
        const int e = mouse - step * minPos;

        if (std::abs (d) < std::abs (e))
            minThumb.toBehind (&maxThumb);
    }
    else if (&thumb == &maxThumb)
    {
        const int d = mouse - (step * minPos - wideThumbOffset);
        const int e = mouse - step * maxPos;

        if (std::abs (d) < std::abs (e))
            maxThumb.toBehind (&minThumb);
    }
}

//==============================================================================
void CustomSlider::paint (juce::Graphics& g)
{
    // The wide track is a single image with no bar drawn between the thumbs.
    if (wide)
    {
        g.drawImageAt (SkinImages::get (SkinImageId::rangeSliderTrackWide), 0, 0);
        return;
    }

    g.drawImageAt (SkinImages::get (SkinImageId::rangeSliderTrack), 0, 0);

    constexpr int step = CustomSliderLookAndFeel::narrowStep;
    // a is the left cap's left edge and c the right cap's. E.g. minimum at 0 with x 39 gives a =
    // 53; maximum at 2 with x 126 gives c = 182; the bar is 182 - 53 - 12 = 117 wide from x 65.
    const int a = minThumb.getX() + step * position (minThumb) + leftCapInset;
    const int c = maxThumb.getX() + step * position (maxThumb) + rightCapInset;
    const int barWidth = c - a - capWidth;

    // Thumbs close together leave no room for a bar, but both caps are still drawn.
    if (barWidth > 0)
        SkinImages::drawStretched (g, SkinImages::get (SkinImageId::rangeSliderBar), { a + capWidth, barTop, barWidth, 19 });

    g.drawImageAt (SkinImages::get (SkinImageId::rangeSliderCapLeft), a, barTop);
    g.drawImageAt (SkinImages::get (SkinImageId::rangeSliderCapRight), c, barTop);
}

void CustomSlider::resized()
{
    minThumb.setBounds (wide ? wideMinBounds : narrowMinBounds);
    maxThumb.setBounds (wide ? wideMaxBounds : narrowMaxBounds);
}

SliderWrapper* CustomSlider::focusedThumb() noexcept
{
    if (minThumb.hasKeyboardFocus (false))  return &minThumb;
    if (maxThumb.hasKeyboardFocus (false))  return &maxThumb;
    return nullptr;
}

void CustomSlider::stepFocusedThumb (int delta)
{
    auto* thumb = focusedThumb();
    if (thumb == nullptr)
        return;

    const int target = position (*thumb) + delta;
    if (target < 0 || target > topPosition())
        return;

    // Wide: a key never pushes one thumb into the other.
    if (wide && delta > 0 && thumb == &minThumb && target > position (maxThumb))
        return;

    if (wide && delta < 0 && thumb == &maxThumb && target < position (minThumb))
        return;

    // Sent synchronously, so sliderValueChanged stores, repaints and commits before the key
    // handler returns.
    thumb->setValue ((double) target, juce::sendNotificationSync);
}

bool CustomSlider::keyPressed (const juce::KeyPress& key)
{
    auto* focused = focusedThumb();
    auto* host = PanelHost::find (this);
    // Where navigation starts: the focused thumb, or the slider itself when neither thumb has the
    // focus.
    juce::Component* from = focused != nullptr ? static_cast<juce::Component*> (focused) : this;

    switch (WidgetFocus::classify (key))
    {
        case NavigationKey::up:
            stepFocusedThumb (1);
            // Consumed only when a thumb had the focus, even when the step was refused at an end
            // or by the other thumb.
            return focused != nullptr;

        case NavigationKey::down:
            stepFocusedThumb (-1);
            return focused != nullptr;

        case NavigationKey::right:
        case NavigationKey::tab:
            // Right and Tab first move from the minimum thumb to the maximum thumb; only from the
            // maximum, or with no thumb focused, does the panel's chain move on.
            if (focused == &minThumb)
            {
                maxThumb.grabKeyboardFocus();
                return true;
            }

            if (host == nullptr)
                return false;

            host->focusNext (from);
            return true;

        case NavigationKey::left:
        case NavigationKey::shiftTab:
            if (focused == &maxThumb)
            {
                minThumb.grabKeyboardFocus();
                return true;
            }

            if (host == nullptr)
                return false;

            host->focusPrevious (from);
            return true;

        case NavigationKey::back:
            if (host == nullptr)
                return false;

            host->navigateBack (from);
            return true;

        case NavigationKey::enter:
        case NavigationKey::none:
            break;
    }

    return false;
}
