/*
 * Tests that integers bound to three widgets show, draw and write back as expected: ComboLabel
 * read-outs, the arcs of CustomMaskedImageComponent, and ValueCombo lists with their keys. The arc
 * checks name a point on the scale by an angle in turns of pi, which onScale turns into a pixel.
 * covers tests that point against a mask, and paintsAt tests it against real paint. ChangeCount
 * listens to labels and combo boxes alike, so a count that stays at zero shows that binding and
 * silent updates announce nothing.
 */
#include "WidgetTestSupport.h"

#include "JuceTestPrinters.h"
#include "widgets/ComboLabel.h"
#include "widgets/CustomMaskedImageComponent.h"
#include "widgets/ValueCombo.h"

#include <gtest/gtest.h>

using namespace widgettest;
using K = juce::KeyPress;
using Kind = ValueLabelKind;

namespace
{
/** The point 2 pixels inside the arc's circle at an angle in turns of pi, clockwise from 12 o'clock. */
juce::Point<float> onScale (float turnsOfPi)
{
    // Turns of pi become radians, so 0 points straight up from the centre (49, 53) and angles grow
    // clockwise on screen; for example, 2.0 gives (49, 6.5) and 1.5 gives (2.5, 53) at the left.
    const auto a = turnsOfPi * juce::MathConstants<float>::pi;
    return { 49.0f + 46.5f * std::sin (a), 53.0f - 46.5f * std::cos (a) };
}

// Checks geometry alone: the mask is asked about the point and nothing is painted.
bool covers (const juce::Path& mask, float turnsOfPi)    { return mask.contains (onScale (turnsOfPi)); }

bool paintsAt (CustomMaskedImageComponent& arc, float turnsOfPi)
{
    // Same size as the bounds the painting test gives the arc; the true flag clears it to
    // transparent, so any nonzero alpha came from the paint.
    juce::Image out (juce::Image::ARGB, 97, 88, true);
    juce::Graphics g (out);
    arc.paintEntireComponent (g, false);
    // Rounding picks the pixel nearest the exact scale point.
    const auto p = onScale (turnsOfPi).roundToInt();
    return out.getPixelAt (p.x, p.y).getAlpha() > 0;
}

// One counter for both widget kinds, so every notification from either adds one.
struct ChangeCount : juce::Label::Listener, juce::ComboBox::Listener
{
    void labelTextChanged (juce::Label*) override        { ++count; }
    void comboBoxChanged (juce::ComboBox*) override      { ++count; }
    int count = 0;
};
} // namespace

TEST (ComboLabel, ShowsTheReversedAndPatternKindsNothingOutsideTheRowAndDrivesItsArc)
{
    ComboLabel label;
    ChangeCount changes;
    label.addListener (&changes);
    int32_t v = 0;

    // Binding sets the text at once; after v changes, updateText has to be called before the new
    // text shows.
    label.bindValue (Kind::levelScale, &v, nullptr, true);
    EXPECT_EQ (label.getText(), juce::String::fromUTF8 ("-\xe2\x88\x9e" "dB"));
    v = 7;
    label.updateText();
    EXPECT_EQ (label.getText(), "+6dB");
    v = 2;
    label.bindValue (Kind::pattern, &v, nullptr, true);
    EXPECT_EQ (label.getText(), "P-3");

    // Each pair lies outside its kind's row, or the kind itself is unknown; every one must leave
    // the text empty.
    for (auto [kind, value] : { std::pair { Kind::filterWidth, 3 }, { Kind::filterWidth, -1 }, { Kind::levelScale, 8 },
                                { Kind::pattern, 3 }, { static_cast<Kind> (30), 0 } })
    {
        v = value;
        label.bindValue (kind, &v, nullptr, true);
        EXPECT_TRUE (label.getText().isEmpty()) << toInt (kind) << ", " << value;
    }

    label.setText ("kept", juce::dontSendNotification);
    // A null value pointer leaves the text as it was, and the count still at zero shows that none
    // of the bindings above announced a change.
    label.bindValue (Kind::defaultMildWild, nullptr, nullptr, true);
    EXPECT_EQ (label.getText(), "kept");
    EXPECT_EQ (changes.count, 0);
    label.removeListener (&changes);

    // Two read-outs drive one arc: the lower end (kind 17 counts from "-6dB") and the upper end.
    CustomMaskedImageComponent arc;
    ComboLabel low, high;
    int32_t minimum = 3, maximum = 0;       // "-inf dB" up to "0dB"
    // The last flag decides which mask a read-out drives, as the checks below expect: true drives
    // the reverse mask, false drives the plain one.
    low.bindValue (Kind::bandCut, &minimum, &arc, true);
    high.bindValue (Kind::bandBoost, &maximum, &arc, false);
    EXPECT_TRUE (covers (arc.getReverseArcMask(), 1.3f));
    EXPECT_TRUE (covers (arc.getPlainArcMask(), 1.9f));
    EXPECT_FALSE (covers (arc.getPlainArcMask(), 2.1f));
}

TEST (CustomMaskedImageComponent, ArcsStepOverTheScaleClampAndNeverDivideByZero)
{
    CustomMaskedImageComponent arc;

    // Three labels: value 0 runs from 1.25 pi to 6.28 rad, each step is 0.375 pi more.
    arc.setValue (Kind::filterWidth, 0, false);
    EXPECT_FALSE (covers (arc.getPlainArcMask(), 1.2f));
    EXPECT_TRUE (covers (arc.getPlainArcMask(), 1.97f));
    EXPECT_FALSE (covers (arc.getPlainArcMask(), 2.03f));
    // Value 1 ends 0.375 pi later, at 2.375 pi, so 2.33 lies inside and 2.42 beyond.
    arc.setValue (Kind::filterWidth, 1, false);
    EXPECT_TRUE (covers (arc.getPlainArcMask(), 2.33f));
    EXPECT_FALSE (covers (arc.getPlainArcMask(), 2.42f));
    // 99 is past the last of the three labels and is clamped to value 2, which ends at 2 + 2 ×
    // 0.375 = 2.75 pi.
    arc.setValue (Kind::filterWidth, 99, false);
    EXPECT_TRUE (covers (arc.getPlainArcMask(), 2.72f));
    EXPECT_FALSE (covers (arc.getPlainArcMask(), 2.8f));

    // The reverse arc runs from the value to the end; kind 17's value 0 is the top of the scale.
    arc.setValue (Kind::bandCut, 0, true);
    EXPECT_FALSE (covers (arc.getReverseArcMask(), 1.95f));
    EXPECT_TRUE (covers (arc.getReverseArcMask(), 2.7f));
    // For this kind, value 2 starts the reverse arc between 1.7 and 1.8 pi.
    arc.setValue (Kind::bandBoost, 2, true);
    EXPECT_FALSE (covers (arc.getReverseArcMask(), 1.7f));
    EXPECT_TRUE (covers (arc.getReverseArcMask(), 1.8f));

    // Painted, only what both masks hold shows: 1.75 pi up to the top.
    arc.setImage (plain (97, 88, juce::Colours::orange), juce::RectanglePlacement::stretchToFit);
    arc.setBounds (0, 0, 97, 88);
    arc.setValue (Kind::bandBoost, 0, false);
    EXPECT_FALSE (paintsAt (arc, 1.5f));
    EXPECT_TRUE (paintsAt (arc, 1.9f));
    EXPECT_FALSE (paintsAt (arc, 2.2f));

    // A kind without labels has no step to divide by: no arc at all, not the whole image.
    arc.setValue (static_cast<Kind> (99), 1, false);
    EXPECT_FALSE (paintsAt (arc, 1.9f));
    // A valid kind again has to bring the arc back, so the empty result is not left behind.
    arc.setValue (Kind::bandBoost, 3, false);
    EXPECT_TRUE (paintsAt (arc, 1.9f));
}

TEST (ValueCombo, BindsSilentlyRoutesNavigationKeysAndWritesOnlyWhenApplied)
{
    FakePanelHost host;
    ValueCombo box;
    CustomMaskedImageComponent arc;
    ChangeCount changes;
    host.addAndMakeVisible (box);
    box.addListener (&changes);
    int32_t v = 3;

    // Item ids run one above the value, as v = 1 selecting id 2 shows below; v = 3 would need id
    // 4, but filterWidth gives three items.
    box.bindValue (&v, false, Kind::filterWidth, &arc);
    ASSERT_EQ (box.getNumItems(), 3);
    EXPECT_EQ (box.getItemId (2), 3);
    EXPECT_EQ (box.getSelectedId(), 0) << "a value without an item selects nothing";
    // Rebinding to another kind replaces the whole list.
    box.bindValue (&v, false, Kind::longEchoTime, &arc);
    EXPECT_EQ (box.getNumItems(), 9);
    v = 1;
    box.bindValue (&v, false, Kind::filterWidth, &arc);
    EXPECT_EQ (box.getSelectedId(), 2);
    EXPECT_TRUE (covers (arc.getPlainArcMask(), 2.33f)) << "the arc shows the value from the binding on";
    EXPECT_FALSE (covers (arc.getPlainArcMask(), 2.42f));

    // Every navigation key is consumed and passed to the host with the box as its source: escape
    // goes back, right and tab go next, left and shift-tab go previous.
    for (const auto& key : { K (K::escapeKey), K (K::rightKey), K (K::tabKey), K (K::leftKey), shiftTab })
        EXPECT_TRUE (box.keyPressed (key));
    using C = FakePanelHost::Call;
    EXPECT_EQ (host.takeNavigation(), (std::vector<FakePanelHost::Navigation> {
        { C::back, &box }, { C::next, &box }, { C::next, &box }, { C::previous, &box }, { C::previous, &box } }));

    // Down changes the selection; the panel stores it.
    box.keyPressed (K (K::downKey));
    EXPECT_EQ (v, 1);
    EXPECT_TRUE (box.applySelection());
    EXPECT_EQ (v, 2);
    EXPECT_TRUE (covers (arc.getPlainArcMask(), 2.7f));
    // With no value pointer, applySelection has nowhere to write, so it reports false and v keeps
    // 2.
    box.bindValue (nullptr, false, Kind::filterWidth, &arc);
    box.setSelectedId (1, juce::dontSendNotification);
    EXPECT_FALSE (box.applySelection());
    EXPECT_EQ (v, 2);

    // Lets queued messages arrive; the binding calls and the silent setSelectedId add nothing, so
    // one change remains.
    pump (30);
    EXPECT_EQ (changes.count, 1) << "only the key's change is announced";
    box.removeListener (&changes);
}
