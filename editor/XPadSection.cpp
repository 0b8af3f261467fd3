/*
 * Builds the X-PAD section on xpadButton: five effect keys, each effect's display (roll switches,
 * OSC grid, sampler slots, pitch knob, pad strip) and an edit view holding the pitch sliders and
 * the OSC combo boxes. createPadPanel builds a second panel with beat buttons, drop targets and
 * its own row of keys. showEffect hides every effect-specific part and shows only the chosen
 * effect's. showEditView lifts the controls that effect edits onto xpadButton and enables
 * xpadEditView, which isEditing reads; openEffects moves them back. refresh binds every control
 * with effect 0, and refreshSlotNames picks each slot name's font by whether its sampler path is
 * empty.
 */
#include "editor/XPadSection.h"

#include "core/ParameterTables.h"
#include "widgets/AnimComponent.h"
#include "widgets/AnimImageButton.h"
#include "widgets/CloseButton.h"
#include "widgets/ComboLabel.h"
#include "widgets/CustomLookAndFeel.h"
#include "widgets/DraggableButton.h"
#include "widgets/DropTargetImage.h"
#include "widgets/LanguageTypefaces.h"
#include "widgets/PopupSlider.h"
#include "widgets/ToggleImageButton.h"
#include "widgets/ValueCombo.h"
#include "widgets/ValueLabel.h"
#include "widgets/XPadMenuButton.h"
#include "widgets/XPadPad.h"
#include "widgets/XPadTab.h"

#include <vector>

namespace
{
using J = juce::Justification;
using R = juce::Rectangle<int>;
using Start = PanelBuilder::Start;
namespace XE = XPadEffect;

// Category index passed to ParameterTables::effectName for the key names.
constexpr int category = 3;
const auto grey112 = PanelBuilder::grey (112), grey248 = PanelBuilder::grey (248);
// The same height is used to build the labels and in slotNameFont, so the font comparison in
// refreshSlotNames compares like with like.
constexpr float slotNameHeight = 14.0f;

// One effect key's face images and bounds; keys holds one per effect, by effect index.
struct Key
{
    SkinImageSet<SkinButtonState> faces;
    R bounds;
};

// ROLL, OSC, SAMPLER over the X-PAD key; PITCH to its left.
const Key keys[] { { SkinImageSets::xpadRollButton, { 174, 184, 68, 34 } }, { SkinImageSets::xpadOscButton, { 240, 184, 84, 34 } },
                   { SkinImageSets::xpadSamplerButton, { 322, 184, 84, 34 } }, { SkinImageSets::xpadPitchButton, { 115, 206, 58, 58 } },
                   { SkinImageSets::xpadPadButton, { 174, 214, 232, 50 } } };

// The OSC tab texts. The sampler view overwrites the tabs with SLOT1..SLOT4, so the OSC view sets
// these names again each time.
const char* const drumNames[] { "KICK", "SNARE", "CLAP", "HI-HAT" };
// Captions for the three rows of the OSC grid, 40 pixels apart.
const char* const rowNames[] { "GAIN", "DECAY", "ENVELOPE" };
const char* const rollNames[] { "ROLL", "SLIP ROLL", "DIVIDE ROLL" };

// effect indexes keys, which has five entries. dy moves the key down; the pad panel passes 80, so
// the PAD key's top goes from 214 to 294.
XPadMenuButton* effectKey (PanelBuilder& build, juce::Component* parent, int effect, int dy)
{
    const auto& key = keys[effect];
    auto* b = build.button<XPadMenuButton> (parent, key.bounds.translated (0, dy), Start::faded,
                                            ParameterTables::effectName (category, effect));
    using S = SkinButtonState;
    b->setImages (SkinImages::get (key.faces[S::normal]), SkinImages::get (key.faces[S::over]),
                  SkinImages::get (key.faces[S::down]), SkinImages::get (key.faces[S::disabled]));
    return b;
}

/** A slot name's line: centred where the 12-pixel row of text sits in the slot's frame, but tall
    enough for the 14-pixel font's ascent and descent with a pixel to spare either side. A box of the
    row's height cuts off underscores and descenders ("kick_01" read "kick 01"). */
juce::Rectangle<int> slotNameBounds (int bank, int slot)
{
    // Bank 1, slot 2 gives (323, 95, 102x16). Its frame is at (321, 93, 105x19), so the line sits
    // two pixels inside the frame's corner.
    return { 103 + 110 * slot, 65 + 30 * bank, 102, 16 };
}

// An empty slot's text uses the skin font; a filled slot's name uses the typeface for the current
// UI language.
juce::Font slotNameFont (bool empty)
{
    return empty ? CustomLookAndFeel::skinFont (slotNameHeight)
                 : LanguageTypefaces::fontFor (CustomLookAndFeel::getUiLanguage(), slotNameHeight);
}
} // namespace

// xpadButton must already be set, since it parents the keys and most displays.
void XPadSection::create (PanelBuilder& build, DeviceSettings& document)
{
    auto* s = xpadButton;

    for (int e = 0; e < numEffects; ++e)
        xpadEffectButtons[(size_t) e] = effectKey (build, s, e, 0);

    // The pitch display view starts shown and the edit view hidden; both cover the whole 580x294
    // section.
    pitchView = build.view (s, { 0, 0, 580, 294 }, Start::shown);
    xpadNameLabel = build.label (s, {}, 16.0f, J::centred, { 243, 49, 94, 15 });
    xpadEditView = build.view (s, { 0, 0, 580, 294 }, Start::hidden);

    for (int i = 0; i < 3; ++i)
    {
        // The roll switches stay display-only until showEditView opens ROLL.
        rollButtons[(size_t) i] = build.button<ToggleImageButton> (s, { 118 + 116 * i, 102, 108, 34 }, Start::faded, rollNames[i]);
        rollButtons[(size_t) i]->setInteractive (false);
    }

    for (int c = 0; c < 4; ++c)
    {
        // Tabs only display here and never take the mouse.
        drumTabs[(size_t) c] = build.make<XPadTab> (s, { 99 + 110 * c, 21, 110, 40 }, Start::faded, drumNames[c]);
        drumTabs[(size_t) c]->setInterceptsMouseClicks (false, false);
    }

    for (int r = 0; r < 3; ++r)
        rowCaptions[(size_t) r] = build.label (s, rowNames[r], 14.0f, J::centred, { 34, 75 + 40 * r, 56, 12 }, grey112);

    // Stored row-major as r * 4 + c. For example, r = 2, c = 3 is index 11 at (452, 154).
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            oscLabels[(size_t) (r * 4 + c)] = build.readout (s, 16.0f, J::centred, { 122 + 110 * c, 74 + 40 * r, 64, 14 }, grey248);

    // Frames and slot-name labels share the index b * slotsPerBank + slot, so slot i's frame and
    // name match.
    for (int b = 0; b < numSamplerBanks; ++b)
        for (int slot = 0; slot < slotsPerBank; ++slot)
            slotFrames[(size_t) (b * slotsPerBank + slot)] = build.image (s, SkinImageId::slotFrame,
                                                                          { 101 + 110 * slot, 63 + 30 * b, 105, 19 },
                                                                          Start::faded, true);

    for (int b = 0; b < numSamplerBanks; ++b)
        for (int slot = 0; slot < slotsPerBank; ++slot)
            slotNameLabels[(size_t) (b * slotsPerBank + slot)] = build.label (s, {}, slotNameHeight, J::centredLeft,
                                                                              slotNameBounds (b, slot), grey248);

    // Bank captions read "BANK1", "BANK2" and so on, one per 30-pixel bank row.
    for (int b = 0; b < numSamplerBanks; ++b)
        bankLabels[(size_t) b] = build.label (s, "BANK" + juce::String (b + 1), 14.0f, J::centred, { 34, 67 + 30 * b, 56, 12 }, grey112);

    // The pad strip only displays in the section and never takes the mouse.
    xpadPad = build.make<XPadPad> (s, { 175, 88, 230, 56 }, Start::faded);
    xpadPad->setInterceptsMouseClicks (false, false);
    // Built with no parent. showEditView adds it to xpadButton and openEffects removes it again.
    editCloseButton = build.closeButton (nullptr, { 496, 223 });

    // The knob and its scale share one 68x68 rectangle.
    pitchKnobImages[0] = build.image (pitchView, SkinImageId::pitchKnob, { 256, 63, 68, 68 });
    pitchKnobImages[1] = build.image (pitchView, SkinImageId::pitchKnobScale, { 256, 63, 68, 68 });
    pitchMinusLabel = build.make<ValueLabel> (pitchView, { 218, 120, 44, 15 }, Start::faded);
    pitchPlusLabel = build.make<ValueLabel> (pitchView, { 317, 120, 44, 15 }, Start::faded);

    // Both pitch read-outs are display-only: not editable, white, borderless, and transparent to
    // the mouse.
    for (auto* l : { pitchMinusLabel, pitchPlusLabel })
    {
        l->setFont (CustomLookAndFeel::skinFont (16.0f));
        l->setJustificationType (J::centred);
        l->setEditable (false, false, false);
        l->setColour (juce::Label::textColourId, juce::Colours::white);
        l->setInterceptsMouseClicks (false, false);
        l->setBorderSize ({});
    }

    // The minus slider is given the address of pitch value 2 and the plus slider that of value 3.
    auto& pitch = document.xpad[XE::pitch].values;
    pitchMinusSlider = build.make<PopupSlider> (xpadEditView, { 159, 119, 163, 51 }, Start::faded, DbStepRow::pitchMinus, &pitch[2]);
    pitchPlusSlider = build.make<PopupSlider> (xpadEditView, { 258, 119, 163, 51 }, Start::faded, DbStepRow::pitchPlus, &pitch[3]);

    // Same row-major index as oscLabels; the boxes are 104 wide against the read-outs' 64.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            oscCombos[(size_t) (r * 4 + c)] = build.combo (xpadEditView, { 104 + 110 * c, 70 + 40 * r, 104, 21 });
}

// padPanel must already be set, as it parents everything built here.
void XPadSection::createPadPanel (PanelBuilder& build)
{
    auto* p = padPanel;
    padCloseButton = build.closeButton (p, { 496, 303 }, Start::shown);
    padImage = build.image (p, SkinImageId::xpadPadTargets, { 175, 168, 230, 56 }, Start::shown);

    // Drop targets for each pad position, 44 pixels apart along the pad image.
    for (int i = 0; i < numPositions; ++i)
        padDropTargets[(size_t) i] = build.make<DropTargetImage> (p, { 182 + 44 * i, 176, 40, 40 }, Start::shown);

    using S = SkinPressState;
    const auto& faces = SkinImageSets::beatButton;
    // The pressed image serves for both the down and disabled states.
    const auto pressed = SkinImages::get (faces[S::down]);

    for (int i = 0; i < numBeats; ++i)
    {
        // Beats are laid eight to a row, 50 pixels apart. For example, beat 9 sits at column 1,
        // row 1, which is (142, 103).
        auto* beat = build.button<DraggableButton> (p, { 92 + 50 * (i % 8), 53 + 50 * (i / 8), 46, 46 }, Start::shown, p);
        beat->setImages (SkinImages::get (faces[S::normal]), SkinImages::get (faces[S::over]), pressed, pressed);
        beat->setButtonText (ParameterTables::beatFractionLabel (i));
        beatButtons[(size_t) i] = beat;
    }

    // The panel's own copy of the keys, 80 pixels lower than the section's.
    for (int e = 0; e < numEffects; ++e)
        padPanelEffectButtons[(size_t) e] = effectKey (build, p, e, 80);

    // The PAD key starts toggled on, marking the panel's own effect.
    padPanelEffectButtons[XE::xpad]->setToggleState (true, juce::dontSendNotification);
}

void XPadSection::registerControls (PanelControls& controls) const
{
    // The three roll switches are registered by index 0..2.
    for (int i = 0; i < 3; ++i)
        controls.add (ControlIds::rollButton (i), *rollButtons[(size_t) i]);

    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
        {
            controls.add (ControlIds::oscReadout (r, c), *oscLabels[(size_t) (r * 4 + c)]);
            controls.add (ControlIds::oscCombo (r, c), *oscCombos[(size_t) (r * 4 + c)]);
        }

    // Slot i is registered with the same flat bank-and-slot index used in create.
    for (int i = 0; i < numUnitSlots; ++i)
        controls.add (ControlIds::slotName (i), *slotNameLabels[(size_t) i]);

    controls.add (ControlId::pitchMinusReadout, *pitchMinusLabel);
    controls.add (ControlId::pitchPlusReadout, *pitchPlusLabel);
    controls.add (ControlId::pitchMinusSlider, *pitchMinusSlider);
    controls.add (ControlId::pitchPlusSlider, *pitchPlusSlider);

    for (int i = 0; i < numPositions; ++i)
        controls.add (ControlIds::padTarget (i), *padDropTargets[(size_t) i]);
}

void XPadSection::refresh (PanelControls& controls, const DeviceSettings& document)
{
    // The X-PAD controls do not depend on the effect the section shows.
    constexpr int anyEffect = 0;

    for (int n = 0; n < 12; ++n)
        controls.bind (ControlIds::oscReadout (n / 4, n % 4), anyEffect);
    for (int n = 0; n < 12; ++n)
        controls.bind (ControlIds::oscCombo (n / 4, n % 4), anyEffect);

    refreshSlotNames (controls, document);

    for (int i = 0; i < numPositions; ++i)
    {
        controls.bind (ControlIds::padTarget (i), anyEffect);
        // Position i's beat index comes from PAD value 16 + i, so position 0 reads value 16.
        xpadPad->setBeatIndex (i, document.xpad[XE::xpad].values[16 + i]);
        padDropTargets[(size_t) i]->repaint();
    }
    xpadPad->repaint();

    for (auto id : { ControlId::pitchMinusReadout, ControlId::pitchPlusReadout, ControlId::pitchMinusSlider, ControlId::pitchPlusSlider })
        controls.bind (id, anyEffect);
    pitchView->repaint();

    // The roll switches are set from their values here; showEffect repeats this when ROLL is
    // shown.
    for (int i = 0; i < 3; ++i)
        controls.showSwitch (ControlIds::rollButton (i), anyEffect);
    xpadEditView->repaint();
}

void XPadSection::refreshSlotNames (PanelControls& controls, const DeviceSettings& document)
{
    for (int i = 0; i < numUnitSlots; ++i)
    {
        auto& label = *slotNameLabels[(size_t) i];
        // The font depends on whether slot i's sampler path is empty.
        const auto font = slotNameFont (slotPathIsEmpty (samplerSlot (document, i)));

        // setFont is called only when the font actually differs.
        if (label.getFont() != font)
            label.setFont (font);

        // Slot names are bound for SAMPLER, unlike the other controls refresh binds with effect 0.
        controls.bind (ControlIds::slotName (i), XE::sampler);
    }
}

bool XPadSection::isSamplerShown() const
{
    // Uses the first slot label as the test. Only the SAMPLER view shows the slot labels, and
    // showEditView hides them for every other effect.
    return slotNameLabels[0]->isVisible();
}

void XPadSection::showEffect (PanelControls& controls, const DeviceSettings& document, int effect)
{
    for (auto* key : xpadEffectButtons)
        key->switchOff();

    // Every effect-specific component is hidden first, the OSC combo boxes included, so only the
    // chosen effect's parts show afterwards.
    std::vector<juce::Component*> parts { xpadNameLabel, pitchMinusLabel, pitchPlusLabel, xpadPad };
    parts.insert (parts.end(), pitchKnobImages.begin(), pitchKnobImages.end());
    parts.insert (parts.end(), rollButtons.begin(), rollButtons.end());
    parts.insert (parts.end(), drumTabs.begin(), drumTabs.end());
    parts.insert (parts.end(), rowCaptions.begin(), rowCaptions.end());
    parts.insert (parts.end(), oscLabels.begin(), oscLabels.end());
    parts.insert (parts.end(), oscCombos.begin(), oscCombos.end());
    parts.insert (parts.end(), slotNameLabels.begin(), slotNameLabels.end());
    parts.insert (parts.end(), slotFrames.begin(), slotFrames.end());
    parts.insert (parts.end(), bankLabels.begin(), bankLabels.end());

    for (auto* c : parts)
        setShownAndEnabled (*c, false);

    const auto show = [] (auto& components)
    {
        for (auto* c : components)
            setShownAndEnabled (*c, true);
    };

    // An out-of-range effect lights no key and, through the default case, shows nothing.
    if (juce::isPositiveAndBelow (effect, numEffects))
        xpadEffectButtons[(size_t) effect]->setLit (true);

    switch (effect)
    {
        case XE::roll:
            xpadNameLabel->setText ("ROLL TYPE", juce::dontSendNotification);
            setShownAndEnabled (*xpadNameLabel, true);
            for (int i = 0; i < 3; ++i)
                controls.showSwitch (ControlIds::rollButton (i), effect);
            show (rollButtons);
            break;

        case XE::osc:
            for (int c = 0; c < 4; ++c)
                drumTabs[(size_t) c]->setText (drumNames[c]);
            show (drumTabs);
            show (rowCaptions);
            for (int n = 0; n < 12; ++n)
                controls.bind (ControlIds::oscReadout (n / 4, n % 4), effect);
            show (oscLabels);
            break;

        case XE::sampler:
            for (int c = 0; c < 4; ++c)
                drumTabs[(size_t) c]->setText ("SLOT" + juce::String (c + 1));
            show (drumTabs);
            // Fonts and names are refreshed before the labels appear, so they match the current
            // slots.
            refreshSlotNames (controls, document);
            show (slotNameLabels);
            show (slotFrames);
            show (bankLabels);
            break;

        case XE::pitch:
            xpadNameLabel->setText ("PITCH", juce::dontSendNotification);
            setShownAndEnabled (*xpadNameLabel, true);
            controls.bind (ControlId::pitchMinusReadout, effect);
            controls.bind (ControlId::pitchPlusReadout, effect);
            setShownAndEnabled (*pitchMinusLabel, true);
            setShownAndEnabled (*pitchPlusLabel, true);
            show (pitchKnobImages);
            break;

        case XE::xpad:
            // The strip reloads each position's beat index from PAD values 16 and up.
            for (int i = 0; i < numPositions; ++i)
                xpadPad->setBeatIndex (i, document.xpad[XE::xpad].values[16 + i]);
            setShownAndEnabled (*xpadPad, true);
            break;

        default:
            break;
    }

    matchFadeOpacity (*xpadButton, xpadButton->getFadeAlpha());
    xpadButton->repaint();
}

void XPadSection::showEditView (PanelControls& controls, int effect)
{
    for (auto* key : xpadEffectButtons)
        key->setInteractive (true);

    // The pitch read-outs are hidden for every effect; for PITCH the sliders take their place.
    setShownAndEnabled (*pitchMinusLabel, false);
    setShownAndEnabled (*pitchPlusLabel, false);

    // SAMPLER keeps its slot display while editing; every other effect hides it.
    if (effect != XE::sampler)
    {
        for (auto* c : slotNameLabels)    setShownAndEnabled (*c, false);
        for (auto* c : slotFrames)        setShownAndEnabled (*c, false);
        for (auto* c : bankLabels)        setShownAndEnabled (*c, false);
    }

    if (effect == XE::xpad)
    {
        // A position chosen by key before the overlay last closed is no longer the one being edited.
        for (int i = 0; i < numPositions; ++i)
        {
            controls.bind (ControlIds::padTarget (i), effect);
            padDropTargets[(size_t) i]->setHighlighted (false);
        }

        for (int e = 0; e < numEffects; ++e)
        {
            // On the pad panel only the PAD key is toggled on, and it alone cannot be clicked.
            padPanelEffectButtons[(size_t) e]->setInteractive (e != XE::xpad);
            padPanelEffectButtons[(size_t) e]->setToggleState (e == XE::xpad, juce::dontSendNotification);
        }
        // PAD is edited on the pad panel, so nothing is lifted here and xpadEditView stays
        // disabled.
        return;
    }

    // SAMPLER and any other effect return here without touching the edit view, so isEditing stays
    // false.
    if (effect != XE::roll && effect != XE::osc && effect != XE::pitch)
        return;

    for (auto* toggle : rollButtons)
        toggle->setInteractive (effect == XE::roll);

    if (effect == XE::osc)
    {
        // OSC swaps its read-outs for the combo boxes bound below.
        for (auto* label : oscLabels)
            setShownAndEnabled (*label, false);
        for (int n = 0; n < 12; ++n)
            controls.bind (ControlIds::oscCombo (n / 4, n % 4), effect);
    }

    if (effect == XE::pitch)
    {
        controls.bind (ControlId::pitchMinusSlider, effect);
        controls.bind (ControlId::pitchPlusSlider, effect);
    }

    // What the effect edits joins the section itself, so that it fades with it; the rest of the
    // resting panel stays hidden.
    for (auto* combo : oscCombos)
    {
        // All twelve combo boxes move to xpadButton, but only OSC shows them.
        xpadButton->addChildComponent (combo);
        setShownAndEnabled (*combo, effect == XE::osc);
    }

    for (auto* slider : { pitchMinusSlider, pitchPlusSlider })
    {
        // Both sliders move the same way, and only PITCH shows them.
        xpadButton->addChildComponent (slider);
        setShownAndEnabled (*slider, effect == XE::pitch);
    }

    xpadButton->addChildComponent (editCloseButton);
    setShownAndEnabled (*editCloseButton, true);
    // The view's editable children have left it, so hiding it hides none of them. Its enabled flag
    // is what isEditing reports.
    xpadEditView->setVisible (false);
    xpadEditView->setEnabled (true);

    matchFadeOpacity (*xpadButton, xpadButton->getFadeAlpha());
    xpadButton->repaint();
}

void XPadSection::openEffects()
{
    for (auto* toggle : rollButtons)
        toggle->setInteractive (false);

    // The close key is taken off the section and left without a parent until showEditView adds it
    // again.
    xpadButton->removeChildComponent (editCloseButton);

    for (auto* slider : { pitchMinusSlider, pitchPlusSlider })
    {
        // Any open popup is closed before the slider moves back into the edit view.
        slider->hidePopup();
        xpadEditView->addChildComponent (slider);
        // Shown inside xpadEditView, which is itself hidden and disabled below.
        setShownAndEnabled (*slider, true);
    }

    for (auto* combo : oscCombos)
    {
        xpadEditView->addChildComponent (combo);
        setShownAndEnabled (*combo, true);
    }

    // Hidden and disabled, so isEditing returns false from here on.
    setShownAndEnabled (*xpadEditView, false);

    for (auto* key : xpadEffectButtons)
    {
        // Keys are unlit and clickable again.
        key->switchOff();
        key->setInteractive (true);
    }

    matchFadeOpacity (*xpadButton, xpadButton->getFadeAlpha());
}

bool XPadSection::isEditing() const
{
    // True only after showEditView for ROLL, OSC or PITCH, until openEffects runs.
    return xpadEditView->isEnabled();
}
