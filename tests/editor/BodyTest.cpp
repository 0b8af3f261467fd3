// The effect panel without a display: edits, the refresh, the read-outs' texts, the slot names and
// the tree as built.

#include "PanelTestSupport.h"

#include "widgets/AnimComponent.h"
#include "widgets/AnimImageButton.h"
#include "widgets/ComboLabel.h"
#include "widgets/CustomLookAndFeel.h"
#include "widgets/CustomMaskedImageComponent.h"
#include "widgets/CustomSlider.h"
#include "widgets/DropTargetImage.h"
#include "widgets/LanguageTypefaces.h"
#include "widgets/LockButton.h"
#include "widgets/PopupSlider.h"
#include "widgets/ToggleImageButton.h"
#include "widgets/ValueCombo.h"
#include "widgets/ValueLabel.h"
#include "widgets/XPadPad.h"

using namespace paneltest;
using Cat = DocumentCategory;

namespace
{
// Fixture shared by every test here: one TestPanel, with body and doc as references into it, so an
// edit made through a control shows up directly in doc. Each section and overlay is looked up once
// by its caption and bounds; the two overlays are looked up with an empty caption.
struct BodyTest : ::testing::Test
{
    TestPanel panel;
    Body& body = panel.body;
    DeviceSettings& doc = *panel.current;

    AnimImageButton& isolate = *section (body, "ISOLATE FX", { 11, 97, 630, 260 });
    // The Isolate overlay starts at the same point and width as the Isolate section and differs
    // only in height, 350 against 260.
    AnimImageButton& isolateOverlay = *section (body, {}, { 11, 97, 630, 350 });
    AnimImageButton& scene = *section (body, "SCENE FX", { 370, 28, 550, 540 });
    AnimImageButton& release = *section (body, "RELEASE FX", { 328, 52, 622, 365 });
    AnimImageButton& xpad = *section (body, "X-PAD FX", { 0, 259, 580, 294 });
    AnimImageButton& padOverlay = *section (body, {}, { 0, 179, 580, 374 });

    // setCurrentEffect alone is not enough for the checks that follow: the refresh is what rebinds
    // the controls and rereads the document for the chosen effect.
    void show (PanelSection s, int effect)
    {
        body.setCurrentEffect (s, effect);
        body.refreshFromData();
    }

    /** The action changes exactly one word of the document, to the value given, and commits once. */
    void expectOneEdit (const char* what, const std::function<void()>& action, int wordIndex, int value)
    {
        // The whole document is copied before the action, so differingWords can compare it word by
        // word afterwards. The commit count and the undo position are read at the same moment.
        const auto before = std::make_unique<DeviceSettings> (doc);
        const int commits = panel.commits, position = panel.editor.getHistory().getPosition();
        action();
        // Pumping the message loop lets any commit that reaches the panel through the loop, rather
        // than at once, be counted before the checks.
        pump (30);

        // Only wordIndex may differ. A control that also wrote a neighbouring word, or wrote
        // nothing, fails here.
        EXPECT_EQ (differingWords (*before, doc), std::vector<int> { wordIndex }) << what;
        EXPECT_EQ (panel.words()[wordIndex], value) << what;
        // Exactly one commit and one history step. A control that committed each intermediate
        // value would show more than one.
        EXPECT_EQ (panel.commits - commits, 1) << what;
        EXPECT_EQ (panel.editor.getHistory().getPosition() - position, 1) << what;
    }

    /** Every text, selection, switch and slider position the panel shows, in tree order. */
    juce::StringArray shownState()
    {
        // One entry per recognised control, in depth-first tree order, so two calls can be
        // compared element by element. A label records its typeface name as well as its text, so a
        // font change between refreshes counts as a difference. A combo box records its item count
        // as well as its selected id.
        juce::StringArray state;
        std::function<void (juce::Component&)> walk = [&] (juce::Component& c)
        {
            for (auto* child : c.getChildren())
            {
                if (auto* label = dynamic_cast<juce::Label*> (child))
                    state.add (label->getText() + "|" + label->getFont().getTypefaceName());
                else if (auto* box = dynamic_cast<juce::ComboBox*> (child))
                    state.add (juce::String (box->getSelectedId()) + "/" + juce::String (box->getNumItems()));
                else if (auto* button = dynamic_cast<juce::Button*> (child))
                    state.add (juce::String ((int) button->getToggleState()));
                else if (auto* slider = dynamic_cast<juce::Slider*> (child))
                    state.add (juce::String (slider->getValue()));
                // The walk also descends into the children of matched controls. Any label inside a
                // combo box is therefore recorded as well.
                walk (*child);
            }
        };
        walk (body);
        return state;
    }
};
} // namespace

TEST_F (BodyTest, EachEditStoresOneValueAndCommitsOnce)
{
    // The lastSent copy is set equal to the document, so both start from the same marker values.
    fillMarkers (doc, 3);
    *panel.lastSent = doc;
    // These three effects decide what the controls found below are bound to: ISOLATOR, HPF ECHO
    // and Release ECHO.
    show (PanelSection::isolate, IsolateEffect::isolator);
    show (PanelSection::scene, SceneEffect::hpfEcho);
    show (PanelSection::release, ReleaseEffect::echo);

    // ISOLATOR's LowMin on the overlay: the value, and the arc of the first knob with it.
    auto* lowMin = find<ValueCombo> (isolateOverlay, { 132, 166, 51, 32 });
    // The next index, wrapping within four, always differs from the stored one. For example, 2
    // becomes 3 and 3 becomes 0.
    const int lowMinValue = (doc.isolate[0][1] + 1) % 4;
    expectOneEdit ("Isolate combo", [&] { lowMin->setSelectedItemIndex (lowMinValue, juce::sendNotificationSync); },
                   wordOf (Cat::isolate, 0, 1), lowMinValue);
    // After the edit, the first knob's reverse arc mask is no longer empty.
    EXPECT_FALSE (find<CustomMaskedImageComponent> (isolateOverlay, { 140, 80, 97, 88 })->getReverseArcMask().isEmpty());

    // Either Isolate lock sets both, the Scene lock its own value.
    const int isolateLocked = 1 - doc.isolateLock;
    // The Isolate lock lives in word 0 and flips between 0 and 1. A stored 0 expects a 1.
    expectOneEdit ("Isolate lock", [&] { find<LockButton> (isolateOverlay, { 472, 53, 52, 26 })->triggerClick(); }, 0, isolateLocked);
    // The section's own lock follows the overlay's click, even though only one word was written.
    EXPECT_EQ (find<LockButton> (isolate, { 472, 53, 52, 26 })->getToggleState(), isolateLocked == 1);
    expectOneEdit ("Scene lock", [&] { find<LockButton> (scene, { 123, 192, 52, 26 })->triggerClick(); },
                   wordOf (Cat::scene, -1, -1), 1 - doc.sceneLock);

    auto* echo3 = find<ValueCombo> (scene, { 185, 376, 58, 21 });
    // Taking the next item modulo the combo's item count guarantees a change whatever the marker
    // value is.
    const int echoValue = (doc.scene[SceneEffect::hpfEcho][4] + 1) % echo3->getNumItems();
    expectOneEdit ("Scene echo time", [&] { echo3->setSelectedItemIndex (echoValue, juce::sendNotificationSync); },
                   wordOf (Cat::scene, SceneEffect::hpfEcho, 4), echoValue);

    // The switches write the selector of the effect they show and bind the Sub2 combo box anew.
    doc.scene[SceneEffect::hpfEcho][9] = 0;
    *panel.lastSent = doc;
    // The selector is set to 0 and the panel refreshed first, so the RESONANCE click is a change
    // from 0 to 1.
    body.refreshFromData();
    expectOneEdit ("RESONANCE", [&] { find<ToggleImageButton> (scene, { 385, 365, 108, 34 })->triggerClick(); },
                   wordOf (Cat::scene, SceneEffect::hpfEcho, 9), 1);
    // Once RESONANCE is on, the Sub2 combo box points at value 11 of HPF ECHO.
    EXPECT_EQ (find<ValueCombo> (scene, { 342, 452, 114, 21 })->getValuePointer(), panel.words() + wordOf (Cat::scene, SceneEffect::hpfEcho, 11));

    // The frequency range slider: three steps a thumb, each thumb its own value.
    // Two range sliders share the place: the narrow one is the frequency range.
    CustomSlider* frequency = nullptr;
    // Both range sliders are direct children of the Scene section. The last narrow one found is
    // kept.
    for (auto* c : scene.getChildren())
        if (auto* slider = dynamic_cast<CustomSlider*> (c); slider != nullptr && ! slider->isWide())
            frequency = slider;
    // If the slider is missing or misplaced, ASSERT ends the test before frequency is
    // dereferenced.
    ASSERT_TRUE (frequency != nullptr && frequency->getBounds() == juce::Rectangle<int> (32, 476, 248, 28));
    // Three steps a thumb: a stored 2 moves to 0, and anything else moves up one.
    const int upper = (doc.scene[SceneEffect::hpfEcho][8] + 1) % 3;
    expectOneEdit ("frequency thumb", [&] { frequency->getMaxThumb().setValue (upper, juce::sendNotificationSync); },
                   wordOf (Cat::scene, SceneEffect::hpfEcho, 8), upper);

    // NOISE's level slider: eight shared steps, the maximum stored as (position + 4) mod 8.
    doc.scene[SceneEffect::noise][7] = 0;
    // Both thumb words of NOISE are zeroed and marked as sent, so moving the maximum thumb is a
    // change.
    doc.scene[SceneEffect::noise][8] = 0;
    *panel.lastSent = doc;
    show (PanelSection::scene, SceneEffect::noise);
    // The level slider is reached through the control registry, as the parent of the sceneLevelMax
    // control.
    auto* level = dynamic_cast<CustomSlider*> (body.getControls().get (ControlId::sceneLevelMax)->getParentComponent());
    ASSERT_TRUE (level != nullptr && level->isWide());
    // Position 6 stores (6 + 4) mod 8 = 2.
    expectOneEdit ("level thumb", [&] { level->getMaxThumb().setValue (6, juce::sendNotificationSync); },
                   wordOf (Cat::scene, SceneEffect::noise, 8), 2);

    auto* feedback = find<ValueCombo> (release, { 395, 111, 100, 21 });
    // Feedback is a 0/1 value, so 1 minus the stored value always selects the other item.
    expectOneEdit ("Release feedback", [&] { feedback->setSelectedItemIndex (1 - doc.release[1][4], juce::sendNotificationSync); },
                   wordOf (Cat::release, ReleaseEffect::echo, 4), 1 - doc.release[1][4]);

    // The OSC combo box found at these bounds is bound to value 10 of OSC, which cycles through
    // three items.
    auto* clapDecay = find<ValueCombo> (xpad, { 104 + 220, 110, 104, 21 });
    const int decay = (doc.xpad[1].values[10] + 1) % 3;
    expectOneEdit ("OSC decay", [&] { clapDecay->setSelectedItemIndex (decay, juce::sendNotificationSync); },
                   wordOf (Cat::xpad, XPadEffect::osc, 10), decay);

    // The roll word is zeroed and refreshed, so the second switch, at x 234, is a change to 1.
    doc.xpad[0].values[1] = 0;
    *panel.lastSent = doc;
    body.refreshFromData();
    expectOneEdit ("SLIP ROLL", [&] { find<ToggleImageButton> (xpad, { 234, 102, 108, 34 })->triggerClick(); },
                   wordOf (Cat::xpad, XPadEffect::roll, 1), 1);
    // Choosing the second switch turns the first one off.
    EXPECT_FALSE (find<ToggleImageButton> (xpad, { 118, 102, 108, 34 })->getToggleState());

    // The minus slider runs reversed: position 3 stores 11 - 3.
    auto* minus = find<PopupSlider> (xpad, { 159, 119, 163, 51 });
    // The value is zeroed first so that position 3 is a change. Reversed, position 3 stores 11 − 3
    // = 8.
    doc.xpad[3].values[2] = 0;
    *panel.lastSent = doc;
    body.refreshFromData();
    expectOneEdit ("pitch minus", [&] { minus->getSlider().setValue (3, juce::sendNotificationSync); },
                   wordOf (Cat::xpad, XPadEffect::pitch, 2), 8);

    // The document is marked as sent with no refresh. The drop writes value 18 of the X-PAD effect
    // directly.
    doc.xpad[4].values[18] = 0;
    *panel.lastSent = doc;
    auto* target = find<DropTargetImage> (padOverlay, { 182 + 88, 176, 40, 40 });
    // The drag description is the text "1/3" with no source component. Exactly one word changes,
    // to 15.
    expectOneEdit ("position 2", [&] { target->itemDropped ({ "1/3", nullptr, {} }); }, wordOf (Cat::xpad, XPadEffect::xpad, 18), 15);
}

// Nothing in this test commits, so the commit count is compared with 0 absolutely.
TEST_F (BodyTest, AComboBoxWithoutASelectionStoresNothing)
{
    show (PanelSection::release, ReleaseEffect::echo);
    auto* feedback = find<ValueCombo> (release, { 395, 111, 100, 21 });
    const auto before = std::make_unique<DeviceSettings> (doc);

    // Id 0 clears the selection. Selected ids stand for a value plus one elsewhere in these tests,
    // so id 0 has no value to store.
    feedback->setSelectedId (0, juce::sendNotificationSync);
    EXPECT_TRUE (differingWords (*before, doc).empty());
    EXPECT_EQ (panel.commits, 0);
}

TEST_F (BodyTest, TheRefreshNeverWritesTheDocumentNorCommitsAndShowsTheSameTwice)
{
    // Each checkpoint snapshots the document, the last-sent copy and the history position. It then
    // refreshes twice: the shown state after the first refresh must equal the state after the
    // second. The pause before checking lets anything posted to the loop run.
    const auto checkRefreshLeavesEverything = [this] (const char* state)
    {
        const auto before = std::make_unique<DeviceSettings> (doc);
        const auto sentBefore = std::make_unique<DeviceSettings> (*panel.lastSent);
        const int position = panel.editor.getHistory().getPosition();

        body.refreshFromData();
        const auto once = shownState();
        body.refreshFromData();
        pump (50);

        // Byte comparison catches any write, even one that happens to store an equal-looking value
        // in a different form.
        EXPECT_TRUE (TestDocuments::sameBytes (*before, doc)) << state;
        EXPECT_TRUE (TestDocuments::sameBytes (*sentBefore, *panel.lastSent)) << state;
        EXPECT_EQ (panel.commits, 0) << state;
        EXPECT_EQ (panel.editor.getHistory().getPosition(), position) << state;
        EXPECT_EQ (shownState(), once) << state;
    };

    checkRefreshLeavesEverything ("as built");

    // A document that differs from what the panel shows, with values the sliders would pin.
    fillMarkers (doc, 4);
    // These values push the sliders to their edges. Pitch 11 is position 0 on the reversed slider.
    // The level maximum 5 puts its thumb at (5 + 4) mod 8 = 1, below the minimum thumb at 7. A
    // slider that reordered its thumbs and wrote back would change the document.
    doc.scene[SceneEffect::noise][7] = 7;
    doc.scene[SceneEffect::noise][8] = 5;
    doc.xpad[3].values[2] = 11;
    checkRefreshLeavesEverything ("new document");

    // The Release combo boxes last bound to another effect (as opening it for editing leaves them):
    // the refresh binds them to the current effect before showing its values.
    for (int n = 1; n <= 7; ++n)
        body.getControls().bind (ControlIds::releaseCombo (n), ReleaseEffect::vinylBrake);

    // Setting the effects in turn leaves Isolate at effect 4, which the checkpoint's label calls
    // its lock. The four Isolate effects are 0 to 3.
    for (int e : { 1, 2, 3, 4 })
        body.setCurrentEffect (PanelSection::isolate, e);
    body.setCurrentEffect (PanelSection::scene, SceneEffect::noise);
    body.setCurrentEffect (PanelSection::release, ReleaseEffect::backSpin);
    body.setCurrentEffect (PanelSection::xpad, XPadEffect::sampler);
    checkRefreshLeavesEverything ("other effects, Isolate on its lock");

    body.setCurrentEffect (PanelSection::scene, SceneSection::lockPosition);
    scene.setState (juce::Button::buttonOver);
    body.selectXPadEffect (XPadEffect::osc);
    // Return on the OSC popup slider opens its popup, so the refresh also runs with a popup open.
    find<PopupSlider> (xpad, { 258, 119, 163, 51 })->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    checkRefreshLeavesEverything ("Scene up on its lock, a popup open");
    // The refresh must not reset the current effect of any section.
    EXPECT_EQ (body.getCurrentEffect (PanelSection::scene), SceneSection::lockPosition) << "the refresh keeps the current effects";
}

TEST_F (BodyTest, ReadOutsShowTheirRowsReadingRules)
{
    auto& levelMin = *find<ComboLabel> (scene, { 66, 458, 49, 14 });
    auto& levelMax = *find<ComboLabel> (scene, { 197, 458, 64, 14 });
    doc.scene[SceneEffect::noise][7] = 0;
    doc.scene[SceneEffect::noise][8] = 3;
    show (PanelSection::scene, SceneEffect::noise);
    // On this reversed row, the minimum value 0 shows the row's lowest-end text.
    EXPECT_EQ (levelMin.getText(), juce::String::fromUTF8 ("-\xe2\x88\x9e" "dB")) << "the reversed row";
    EXPECT_EQ (levelMax.getText(), "+9dB");
    doc.scene[SceneEffect::noise][7] = 7;
    body.refreshFromData();
    // Here the minimum value 7 shows "+6dB".
    EXPECT_EQ (levelMin.getText(), "+6dB");

    doc.isolate[IsolateEffect::cutAdd][2] = 1;
    show (PanelSection::isolate, IsolateEffect::cutAdd);
    // The same value 1 of CUT/ADD reads "P-2" in the short read-out and "PATTERN2" in the combo
    // box.
    EXPECT_EQ (find<ComboLabel> (isolate, { 199, 169, 43, 15 })->getText(), "P-2");
    EXPECT_EQ (find<ValueCombo> (isolateOverlay, { 195, 166, 51, 32 })->getText(), "PATTERN2");

    auto& feedbackLabel = *find<ComboLabel> (release, { 401, 114, 72, 15 });
    auto& feedbackCombo = *find<ValueCombo> (release, { 395, 111, 100, 21 });
    // Both values are tried, so neither text could pass by matching the other state.
    for (int v : { 0, 1 })
    {
        doc.release[ReleaseEffect::echo][4] = v;
        show (PanelSection::release, ReleaseEffect::echo);
        EXPECT_EQ (feedbackLabel.getText(), v == 0 ? "HOLD" : "VKZ");
        EXPECT_EQ (feedbackCombo.getText(), v == 0 ? "HOLD" : "VKZ");
    }

    auto& minusLabel = *find<ValueLabel> (xpad, { 218, 120, 44, 15 });
    auto& plusLabel = *find<ValueLabel> (xpad, { 317, 120, 44, 15 });
    auto& minus = *find<PopupSlider> (xpad, { 159, 119, 163, 51 });
    // The minus slider is reversed: position = 11 − value, and the text is "-(value + 1)". Value 0
    // gives "-1" at position 11; value 11 gives "-12" at position 0. The plus label, fed the same
    // value, reads "+(value + 1)".
    for (auto [value, text, position] : { std::tuple { 0, "-1", 11 }, std::tuple { 11, "-12", 0 } })
    {
        doc.xpad[XPadEffect::pitch].values[2] = value;
        doc.xpad[XPadEffect::pitch].values[3] = value;
        body.refreshFromData();
        EXPECT_EQ (minusLabel.getText(), text);
        EXPECT_EQ (minus.getLabel().getText(), text);
        EXPECT_EQ ((int) minus.getSlider().getValue(), position);
        EXPECT_EQ (plusLabel.getText(), "+" + juce::String (value + 1));
    }

    // Roll 3 lights the third switch, the same as roll 2. Roll 0 lights the first.
    for (auto [roll, lit] : { std::pair { 1, 1 }, std::pair { 3, 2 }, std::pair { 0, 0 } })
    {
        doc.xpad[XPadEffect::roll].values[1] = roll;
        body.refreshFromData();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ (find<ToggleImageButton> (xpad, { 118 + 116 * i, 102, 108, 34 })->getToggleState(), i == lit) << roll;
    }

    // REVERB's Sub1 row and the first echo time share index 2 with two rows of labels.
    doc.scene[SceneEffect::reverbUp][2] = 2;
    // Value 2 feeds two rows at once. Sub1 reads it as "LONG", and the first echo-time read-out
    // reads it through kind 0.
    show (PanelSection::scene, SceneEffect::reverbUp);
    EXPECT_EQ (find<ComboLabel> (scene, { 114, 455, 86, 15 })->getText(), "LONG");
    EXPECT_EQ (find<ComboLabel> (scene, { 61, 427, 60, 15 })->getText(), ParameterTables::valueLabelText (0, 2));

    // BPF ECHO's Sub2 row follows the selector as it stands when bound.
    auto& sub2 = *find<ComboLabel> (scene, { 348, 455, 86, 15 });
    // Effect 0 is BPF ECHO. With selector 0, Sub2 reads value 10.
    doc.scene[SceneEffect::bpfEcho][9] = 0;
    show (PanelSection::scene, SceneEffect::bpfEcho);
    EXPECT_EQ (sub2.getValuePointer(), panel.words() + wordOf (Cat::scene, 0, 10));
    doc.scene[SceneEffect::bpfEcho][9] = 1;
    // Changing the selector in the document does not rebind Sub2. Only the refresh rebinds it, to
    // value 11 with kind 5.
    EXPECT_EQ (sub2.getValuePointer(), panel.words() + wordOf (Cat::scene, 0, 10)) << "not before it is bound again";
    body.refreshFromData();
    EXPECT_EQ (sub2.getValuePointer(), panel.words() + wordOf (Cat::scene, 0, 11));
    EXPECT_EQ (toInt (sub2.getKind()), 5);
}

TEST_F (BodyTest, SlotNamesAreFileNamesInTheMessageLanguagesTypeface)
{
    // The language is global look-and-feel state, so it is restored at the end. No ASSERT stands
    // in between to skip the restore.
    const auto previous = CustomLookAndFeel::getUiLanguage();
    CustomLookAndFeel::setUiLanguage (UiLanguage::japanese);
    // Slots sit in rows of four, 110 px apart across and 30 px down. Slot 6 is the third column of
    // the second row, at x 323 and y 95.
    const auto label = [this] (int slot) { return find<juce::Label> (xpad, { 103 + 110 * (slot % 4), 65 + 30 * (slot / 4), 102, 16 }); };

    // The paths use backslashes, forward slashes and a mix of both. Each label keeps only the part
    // after the last separator of either kind, with its case unchanged.
    setSlotPath (samplerSlot (doc, 0), "C:\\Users\\dj\\Samples\\kick 01.wav");
    setSlotPath (samplerSlot (doc, 6), "/home/dj/samples/snare.wav");
    setSlotPath (samplerSlot (doc, 15), "D:/mixed\\dir/hat.WAV");
    body.refreshFromData();

    EXPECT_EQ (label (0)->getText(), "kick 01.wav");
    EXPECT_EQ (label (6)->getText(), "snare.wav");
    EXPECT_EQ (label (15)->getText(), "hat.WAV");
    EXPECT_EQ (label (0)->getFont().getTypefaceName(), LanguageTypefaces::typefaceNameFor (UiLanguage::japanese));
    EXPECT_EQ (label (1)->getText(), "---");
    // An empty slot shows "---" in the 14-point skin font, not in the language typeface.
    EXPECT_EQ (label (1)->getFont(), CustomLookAndFeel::skinFont (14.0f));

    // A slot emptied behind the panel shows "---" in Verdana again; the others keep their names.
    setSlotPath (samplerSlot (doc, 6), {});
    body.refreshFromData();
    EXPECT_EQ (label (6)->getText(), "---");
    EXPECT_EQ (label (6)->getFont(), CustomLookAndFeel::skinFont (14.0f));
    EXPECT_EQ (label (0)->getText(), "kick 01.wav");

    // The sampler window's own refresh reads them only while they show.
    setSlotPath (samplerSlot (doc, 2), "/x/new.wav");
    // The sampler window is not shown yet, so this refresh leaves slot 2 at "---" although its
    // path changed.
    body.refreshSamplerPanelIfShown();
    EXPECT_EQ (label (2)->getText(), "---");
    // Selecting SAMPLER makes the labels visible, after which the sampler refresh reads the new
    // path.
    body.selectXPadEffect (XPadEffect::sampler);
    EXPECT_TRUE (label (2)->isVisible());
    setSlotPath (samplerSlot (doc, 2), "/x/newer.wav");
    body.refreshSamplerPanelIfShown();
    EXPECT_EQ (label (2)->getText(), "newer.wav");

    CustomLookAndFeel::setUiLanguage (previous);
}

TEST_F (BodyTest, SlotNamesShowTheirUnderscores)
{
    // Drawn as the program draws them (its look-and-feel picks the typefaces), a name with a
    // trailing underscore must not look like the name without it.
    CustomLookAndFeel skin;
    // The default look-and-feel is set so the snapshot draws with the program's typefaces. The
    // typeface cache is cleared on the way in and out, so no typeface resolved under the other
    // look-and-feel is reused.
    juce::LookAndFeel::setDefaultLookAndFeel (&skin);
    juce::Typeface::clearTypefaceCache();

    setSlotPath (samplerSlot (doc, 0), "/samples/kick_");
    setSlotPath (samplerSlot (doc, 1), "/samples/kick");
    body.selectXPadEffect (XPadEffect::sampler);

    // The ink that the underscore adds, in pixels' worth of full coverage.
    const auto drawn = [&] (int slot)
    {
        auto& label = *body.getXPad().slotNameLabels[(size_t) slot];
        // Alpha is forced to 1, so any fading of the label cannot thin out the ink being measured.
        label.setAlpha (1.0f);
        // With false as the second argument, the snapshot is not clipped to the label's bounds.
        return label.createComponentSnapshot (label.getLocalBounds(), false);
    };
    const auto underscore = drawn (0), none = drawn (1);
    float ink = 0.0f;
    // The absolute alpha differences are summed over all pixels. A total above 3 means at least
    // three fully covered pixels' worth of ink separate "kick_" from "kick". If the underscore
    // fell outside the drawn area, the two snapshots would match and the sum would be near 0.
    for (int y = 0; y < underscore.getHeight(); ++y)
        for (int x = 0; x < underscore.getWidth(); ++x)
            ink += std::abs (underscore.getPixelAt (x, y).getFloatAlpha() - none.getPixelAt (x, y).getFloatAlpha());
    EXPECT_GT (ink, 3.0f) << "the underscore is cut off";

    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    juce::Typeface::clearTypefaceCache();
}

TEST_F (BodyTest, TheTreeAsBuilt)
{
    // Bottom to top: background, Isolate overlay, Isolate, Scene, Release, X-PAD overlay, X-PAD.
    const auto& children = body.getChildren();
    // There are seven children: the background image plus the six sections and overlays. ASSERT
    // guards the indexing that follows.
    ASSERT_EQ (children.size(), 7);
    EXPECT_NE (dynamic_cast<juce::ImageComponent*> (children[0]), nullptr);
    const juce::Component* order[] { &isolateOverlay, &isolate, &scene, &release, &padOverlay, &xpad };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (children[i + 1], order[i]) << i;

    EXPECT_FALSE (isolateOverlay.isVisible());
    EXPECT_FALSE (padOverlay.isVisible());
    for (auto* s : { &isolate, &scene, &release, &xpad })
    {
        EXPECT_TRUE (s->isVisible());
        // All four sections share the same hit-test alpha threshold.
        EXPECT_EQ (s->getHitTestAlphaThreshold(), 26);
    }

    // The edit groups and the second range slider wait hidden and disabled.
    auto* levelSlider = body.getControls().get (ControlId::sceneLevelMin)->getParentComponent();
    auto* sceneEdits = body.getControls().get (ControlId::sceneCombo1)->getParentComponent();
    auto* releaseEdits = body.getControls().get (ControlId::releaseCombo1)->getParentComponent();
    auto* xpadEdits = body.getControls().get (ControlId::oscCombo1)->getParentComponent();
    for (auto* c : { levelSlider, sceneEdits, releaseEdits, xpadEdits })
    {
        EXPECT_FALSE (c->isVisible());
        EXPECT_FALSE (c->isEnabled());
    }

    // Beat keys in the table's order, two rows of eight; the overlay's X-PAD key on.
    EXPECT_EQ (find<juce::Button> (padOverlay, { 92, 53, 46, 46 })->getButtonText(), "1/2");
    // The second row's key sits 350 px to the right of the first and 50 px lower.
    EXPECT_EQ (find<juce::Button> (padOverlay, { 92 + 350, 103, 46, 46 })->getButtonText(), "1/3");
    EXPECT_TRUE (find<juce::Button> (padOverlay, { 174, 294, 232, 50 })->getToggleState());

    // The panel never scales: a resize leaves every child where it was.
    const auto before = find<ComboLabel> (scene, { 339, 213, 72, 15 })->getBounds();
    // A resize to 500 × 300 must leave both a nested read-out and a section at their built bounds.
    body.setSize (500, 300);
    EXPECT_EQ (find<ComboLabel> (scene, { 339, 213, 72, 15 })->getBounds(), before);
    EXPECT_EQ (isolate.getBounds(), juce::Rectangle<int> (11, 97, 630, 260));
}

TEST_F (BodyTest, ABodyColourChangeReloadsTheBackgroundOnceAtTheNextPaint)
{
    juce::Image canvas (juce::Image::ARGB, 8, 8, true);
    juce::Graphics g (canvas);
    // The image is compared only after a paint, because the change itself is only taken up when
    // the body next paints.
    body.bodyColorChanged (BodyColor::white);
    body.paint (g);
    EXPECT_EQ (body.getBackgroundImage(), SkinImages::get (SkinImageSets::body[SkinBodyColour::white]));

    // Without a new change a paint takes nothing new, even when the skin's picture changed meanwhile.
    const SkinImages::ScopedOverride replaced (SkinImageSets::body[SkinBodyColour::white], juce::Image (juce::Image::ARGB, 910, 470, true));
    body.paint (g);
    EXPECT_NE (body.getBackgroundImage(), SkinImages::get (SkinImageSets::body[SkinBodyColour::white]));
    // A repeated change to the same colour still reloads at the next paint, picking up the
    // replaced picture.
    body.bodyColorChanged (BodyColor::white);
    body.paint (g);
    EXPECT_EQ (body.getBackgroundImage(), SkinImages::get (SkinImageSets::body[SkinBodyColour::white]));
}
