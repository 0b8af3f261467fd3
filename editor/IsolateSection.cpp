/*
 * Builds and updates the Isolate section's two views: the overview made as children of
 * isolateButton and the editor overlay made as children of isolatePanel, both placed through a
 * PanelBuilder at fixed pixel rectangles. registerControls dereferences the read-outs, combos and
 * lock buttons those two create calls make, so it must run after both. refresh, showEffect and
 * showEditView then rebind the section's read-outs and combos by control id for a chosen effect,
 * and switch the frequency row, the knob image and the arcs according to ControlBindings.
 * showEffect records the last real effect in lastShownEffect, and boundEffect falls back on it at
 * the lock position.
 */
#include "editor/IsolateSection.h"

#include "core/ParameterTables.h"
#include "widgets/AnimImageButton.h"
#include "widgets/CloseButton.h"
#include "widgets/ComboLabel.h"
#include "widgets/CustomMaskedImageComponent.h"
#include "widgets/IsolateMenuButton.h"
#include "widgets/LockButton.h"
#include "widgets/ValueCombo.h"

namespace
{
using J = juce::Justification;
using R = juce::Rectangle<int>;
using Start = PanelBuilder::Start;

// Category 0 is the table index passed to ParameterTables::effectName, so every effect name in
// this file is looked up in it.
constexpr int category = 0;
// The knob columns are 128 px apart, and knob(i) turns index i (0..2) into a 97×88 rectangle at y
// 80; for example, knob(1) is (268, 80, 97, 88).
constexpr int knobX[] { 140, 268, 396 }, knobY = 80, knobWidth = 97, knobHeight = 88;
// The six read-out and combo columns come in pairs under the three knob columns; for example,
// read-outs at 136 and 199 sit under the knob at 140.
constexpr int readoutX[] { 136, 199, 264, 327, 392, 455 }, comboX[] { 132, 195, 260, 323, 388, 451 };
// There are four key slots 110 px apart, one per effect index, so effectKey needs an effect from 0
// to numEffects - 1.
constexpr int keyX[] { 34, 144, 254, 364 }, keyY = 14, keyWidth = 114, keyHeight = 50;
// Both views use these rectangles, so the lock, its strip and the name sit at the same place on
// the button and on the overlay.
const R lockBounds (472, 53, 52, 26), lockStripBounds (40, 53, 432, 16), nameBounds (31, 120, 101, 15);

R knob (int i)      { return { knobX[i], knobY, knobWidth, knobHeight }; }

juce::String effectName (int effect)
{
    return ParameterTables::effectName (category, effect);
}

// Makes one effect key at that effect's slot, starting faded and captioned with the effect's name,
// then gives it the skin's normal, hover, pressed and disabled faces in the order setImages takes
// them.
IsolateMenuButton* effectKey (PanelBuilder& build, juce::Component* parent, int effect)
{
    auto* key = build.button<IsolateMenuButton> (parent, { keyX[effect], keyY, keyWidth, keyHeight }, Start::faded,
                                                 effectName (effect));
    using S = SkinButtonState;
    const auto& faces = SkinImageSets::isolateEffect;
    key->setImages (SkinImages::get (faces[S::normal]), SkinImages::get (faces[S::over]),
                    SkinImages::get (faces[S::down]), SkinImages::get (faces[S::disabled]));
    return key;
}
} // namespace

void IsolateSection::createOverview (PanelBuilder& build)
{
    auto* s = isolateButton;
    // The name starts on effect 0 until showEffect or refresh rewrites it.
    isolateNameLabel = build.label (s, effectName (0), 18.0f, J::centredLeft, nameBounds);

    // Index i here is registered as read-out id i + 1 by registerControls.
    for (int i = 0; i < 6; ++i)
        isolateValueLabels[(size_t) i] = build.readout (s, 16.0f, J::centred, { readoutX[i], 169, 43, 15 });

    frequencyCaption = build.label (s, "FREQUENCY", 18.0f, J::centredLeft, { 38, 202, 112, 15 });
    isolateFrequencyLabels[0] = build.readout (s, 16.0f, J::centred, { 223, 203, 63, 14 });
    isolateFrequencyLabels[1] = build.readout (s, 16.0f, J::centred, { 349, 203, 63, 14 });

    // Each knob's scale image is created before the arc that shares its rectangle.
    for (int i = 0; i < 3; ++i)
        knobImages[(size_t) i] = build.image (s, SkinImageId::isolateKnobScale, knob (i));
    for (int i = 0; i < 3; ++i)
        isolateArcs[(size_t) i] = build.arc (s, knob (i));

    dividers[0] = build.image (s, SkinImageId::isolateDivider, { 251, 86, 4, 106 });
    dividers[1] = build.image (s, SkinImageId::isolateDivider, { 379, 86, 4, 106 });

    // The array is filled by effect index, so isolateEffectButtons[e] is effect e's key, which
    // showEffect relies on when it lights one.
    for (int e = 0; e < numEffects; ++e)
        isolateEffectButtons[(size_t) e] = effectKey (build, s, e);

    isolateLockButton = build.button<LockButton> (s, lockBounds, Start::faded);
    lockStrip = build.image (s, SkinImageId::isolateLockStrip, lockStripBounds);
}

void IsolateSection::createEditPanel (PanelBuilder& build, juce::LookAndFeel& plainList, juce::LookAndFeel& wideButtonList)
{
    auto* p = isolatePanel;
    panelNameLabel = build.label (p, effectName (0), 18.0f, J::centred, nameBounds);
    // This caption sits lower than the overview's (y 232 rather than 202) because the frequency
    // combos below occupy y 229.
    panelFrequencyCaption = build.label (p, "FREQUENCY", 18.0f, J::centredLeft, { 38, 232, 112, 15 });

    for (int i = 0; i < 3; ++i)
        panelKnobImages[(size_t) i] = build.image (p, SkinImageId::isolateKnobScale, knob (i));
    for (int i = 0; i < 3; ++i)
        isolatePanelArcs[(size_t) i] = build.arc (p, knob (i));

    panelDividers[0] = build.image (p, SkinImageId::isolatePanelDivider, { 251, 86, 4, 136 });
    panelDividers[1] = build.image (p, SkinImageId::isolatePanelDivider, { 379, 86, 4, 136 });
    // The short dividers continue the column lines below y 256, beside the frequency row.
    panelDividers[2] = build.image (p, SkinImageId::isolatePanelDividerShort, { 251, 256, 4, 51 });
    panelDividers[3] = build.image (p, SkinImageId::isolatePanelDividerShort, { 379, 256, 4, 51 });
    panelCloseButton = build.closeButton (p, { 541, 106 });

    // The frequency combos use the plain list look, and the six value combos use the wide-button
    // look.
    isolateFrequencyCombos[0] = build.combo (p, { 217, 229, 91, 21 }, &plainList);
    isolateFrequencyCombos[1] = build.combo (p, { 345, 229, 91, 21 }, &plainList);

    for (int i = 0; i < 6; ++i)
        isolateValueCombos[(size_t) i] = build.combo (p, { comboX[i], 166, 51, 32 }, &wideButtonList);

    for (int e = 0; e < numEffects; ++e)
        isolatePanelEffectButtons[(size_t) e] = effectKey (build, p, e);

    isolatePanelLockButton = build.button<LockButton> (p, lockBounds, Start::faded);
    panelLockStrip = build.image (p, SkinImageId::isolateLockStrip, lockStripBounds);
}

// Every pointer dereferenced here is null until createOverview and createEditPanel have both run.
void IsolateSection::registerControls (PanelControls& controls) const
{
    controls.add (ControlId::isolateLock, *isolateLockButton);
    controls.add (ControlId::isolatePanelLock, *isolatePanelLockButton);

    // Read-outs 1..6 are the band values, 7..8 the frequencies; combos 1..2 the frequencies, 3..8 the bands.
    for (int n = 1; n <= 6; ++n)
    {
        // For example, n = 1 registers the first column's read-out as read-out 1 and its combo as
        // combo 3.
        controls.add (ControlIds::isolateReadout (n), *isolateValueLabels[(size_t) n - 1]);
        controls.add (ControlIds::isolateCombo (n + 2), *isolateValueCombos[(size_t) n - 1]);
    }

    for (int n = 1; n <= 2; ++n)
    {
        // For example, n = 1 registers the left frequency read-out as read-out 7 and the left
        // combo as combo 1.
        controls.add (ControlIds::isolateReadout (n + 6), *isolateFrequencyLabels[(size_t) n - 1]);
        controls.add (ControlIds::isolateCombo (n), *isolateFrequencyCombos[(size_t) n - 1]);
    }

    // The overview's arcs and the overlay's arcs are passed as two triples, so the bindings drive
    // both sets.
    controls.setArcs ({ isolateArcs[0], isolateArcs[1], isolateArcs[2] },
                      { isolatePanelArcs[0], isolatePanelArcs[1], isolatePanelArcs[2] });
}

int IsolateSection::boundEffect (int currentEffect) const noexcept
{
    // For example, 2 returns 2, while the lock position 4 (or -1) returns lastShownEffect.
    return juce::isPositiveAndBelow (currentEffect, numEffects) ? currentEffect : lastShownEffect;
}

void IsolateSection::refresh (PanelControls& controls, int effect)
{
    controls.showSwitch (ControlId::isolateLock, effect);
    controls.showSwitch (ControlId::isolatePanelLock, effect);

    isolateNameLabel->setText (effectName (effect), juce::dontSendNotification);

    // The table leaves the frequency controls of CUT/ADD and GATE/DRIVE unbound: they keep the
    // frequencies of the effect last bound to them.
    for (int n = 1; n <= 8; ++n)
    {
        controls.bind (ControlIds::isolateReadout (n), effect);
        controls.bind (ControlIds::isolateCombo (n), effect);
    }

    // One flag enables or disables the arcs on both views at once.
    const bool arcsLive = ControlBindings::isolateArcsEnabled (effect);
    for (auto* arc : isolateArcs)
        arc->setEnabled (arcsLive);
    for (auto* arc : isolatePanelArcs)
        arc->setEnabled (arcsLive);

    // Both views are repainted so the new bindings show in whichever one is visible.
    isolateButton->repaint();
    isolatePanel->repaint();
}

void IsolateSection::showEffect (PanelControls& controls, int effect)
{
    // The lock lights only at lockPosition (4), which lies outside the key range 0..3.
    isolateLockButton->setLit (effect == lockPosition);

    // All keys are cleared first, so that at the lock position none stays lit.
    for (auto* key : isolateEffectButtons)
        key->setLit (false);

    // Only a real effect index changes the name, bindings and knob look; at the lock position the
    // previous effect stays on show, and lastShownEffect keeps it for boundEffect.
    if (juce::isPositiveAndBelow (effect, numEffects))
    {
        lastShownEffect = effect;
        isolateEffectButtons[(size_t) effect]->setLit (true);
        isolateNameLabel->setText (effectName (effect), juce::dontSendNotification);

        // Only the read-outs are rebound here; the combos belong to the overlay, and showEditView
        // binds them.
        for (int n = 1; n <= 8; ++n)
            controls.bind (ControlIds::isolateReadout (n), effect);

        const bool frequencies = ControlBindings::isolateHasFrequencies (effect);
        for (auto* c : { static_cast<juce::Component*> (frequencyCaption), static_cast<juce::Component*> (isolateFrequencyLabels[0]),
                         static_cast<juce::Component*> (isolateFrequencyLabels[1]) })
            setShownAndEnabled (*c, frequencies);

        const bool scale = ControlBindings::isolateArcsEnabled (effect);
        // Without arcs, the knobs show the plain image and the arcs are hidden and disabled.
        for (auto* k : knobImages)
            k->setImage (SkinImages::get (scale ? SkinImageId::isolateKnobScale : SkinImageId::isolateKnobPlain));
        for (auto* arc : isolateArcs)
            setShownAndEnabled (*arc, scale);
    }

    // The fade is applied after the visibility changes, so newly shown children take the section's
    // current opacity.
    matchFadeOpacity (*isolateButton, isolateButton->getFadeAlpha());
}

void IsolateSection::showEditView (PanelControls& controls, int effect)
{
    // The section's keys stop taking the mouse while the overlay is up, until openEffects gives it
    // back.
    for (auto* key : isolateEffectButtons)
        key->setInteractive (false);

    for (auto* key : isolatePanelEffectButtons)
    {
        key->setInteractive (true);
        key->switchOff();
    }

    // The effect indexes the array without a check, so it must be 0..3 here.
    auto* chosen = isolatePanelEffectButtons[(size_t) effect];
    chosen->setToggleState (true, juce::dontSendNotification);
    chosen->setInteractive (false);
    panelNameLabel->setText (effectName (effect), juce::dontSendNotification);

    // All eight combo ids are rebound, whether or not the effect has frequencies.
    for (int n = 1; n <= 8; ++n)
        controls.bind (ControlIds::isolateCombo (n), effect);

    const bool frequencies = ControlBindings::isolateHasFrequencies (effect);
    for (auto* c : { static_cast<juce::Component*> (isolateFrequencyCombos[0]), static_cast<juce::Component*> (isolateFrequencyCombos[1]),
                     static_cast<juce::Component*> (panelFrequencyCaption) })
        setShownAndEnabled (*c, frequencies);

    const bool scale = ControlBindings::isolateArcsEnabled (effect);
    for (auto* k : panelKnobImages)
        k->setImage (SkinImages::get (scale ? SkinImageId::isolateKnobScale : SkinImageId::isolateKnobPlain));
    for (auto* arc : isolatePanelArcs)
        setShownAndEnabled (*arc, scale);

    matchFadeOpacity (*isolatePanel, isolatePanel->getFadeAlpha());
}

// Undoes showEditView's key changes: the section keys become clickable again and the overlay keys
// are switched off.
void IsolateSection::openEffects()
{
    for (auto* key : isolateEffectButtons)
        key->setInteractive (true);

    for (auto* key : isolatePanelEffectButtons)
        key->switchOff();
}
