#pragma once

#include "SkinShapes.h"

/** The effect panel's layout as the skin sees it, in panel coordinates (the 1024x738 panel, whose
    body image starts at its top-left corner): the unit's outline, where each section's images lie,
    the disjoint regions through which the sections take the mouse at the first level, and the lit
    plate each section's artwork shows.

    The unit is one picture of 910x585, the panel's centred core: the body image is its upper 470
    rows and the foot image the rest, under the Scene's and the X-PAD's lower rows.

    The four sections overlap in their image bounds, and some of their controls stand where another
    section's controls stand too (the X-PAD tabs under the Isolate read-outs, the Release read-outs
    over the Isolate and X-PAD zones, the X-PAD's right-hand column over the Scene's echo times).
    Only one section is up at a time, so each section's lit plate reaches round every control it
    ever shows, also where that lies in another section's region: an open section's controls then
    always stand on its own plate. The regions, which decide which section the mouse lights, stay
    disjoint. The body at rest prints only what no other section's plate or control comes over in a
    way that would cut it: titles, the keys with their legends, and a few legends for the knobs.
*/
namespace PanelLayout
{
    enum class Section { isolate, scene, release, xpad };

    // Where each section's images lie in the panel (their bounds there).
    inline const juce::Rectangle<int> isolateArea { 11, 97, 630, 260 };
    inline const juce::Rectangle<int> isolatePanelArea { 11, 97, 630, 350 };
    inline const juce::Rectangle<int> sceneArea { 370, 28, 550, 540 };
    inline const juce::Rectangle<int> releaseArea { 328, 52, 622, 365 };
    inline const juce::Rectangle<int> padPanelArea { 0, 179, 580, 374 };
    inline const juce::Rectangle<int> xpadArea { 0, 259, 580, 294 };

    /** The unit, and the body and foot images it is cut into. */
    inline const juce::Rectangle<int> unitArea { 0, 0, 910, 585 };
    inline const juce::Rectangle<int> bodyArea { 0, 0, 910, 470 };
    inline const juce::Rectangle<int> footArea { 0, 470, 910, 115 };

    /** The whole area the sections' masks reach (the Release close key stands past the unit). */
    inline const juce::Rectangle<int> reach { 0, 0, 950, 568 };

    /** The unit's chassis: its outline within the unit's picture, kept inside the part of the
        panel that a main window of the default size shows (rows 18 to 566). */
    juce::Path getChassis();

    /** The dark deck in which the sections sit. */
    juce::Path getDeck();

    /** The four section buttons' regions, in Section order: disjoint, so that at the first level
        the mouse lights exactly one section. */
    const SkinRegionSet& getSections();

    /** The Isolate editor overlay and the X-PAD position overlay: each shows alone (the other
        sections are hidden while it is open), so their regions may cover the others'. */
    const SkinRegionSet& getIsolateOverlay();
    const SkinRegionSet& getPadOverlay();

    /** The plate a section's artwork shows lit: round all of its controls and their captions. The
        X-PAD's close key alone stands off its plate, on the bare deck, since a plate under it would
        stay behind where the key is not shown. */
    juce::Path getPlate (Section section);

    /** Where a section takes the mouse while it is open: its plate, and the X-PAD's close key. */
    juce::Path getReach (Section section);

    /** The Release read-outs that stand in other sections' zones: each a caption over a box. */
    std::vector<juce::Rectangle<float>> getReleaseTags();

    /** Where the X-PAD's close key shows its round face. */
    inline const juce::Point<float> xpadCloseCentre { 514.0f, 506.0f };

    /** The Scene dial: ten keys on two shallow arcs, five in each 319x180 box. */
    const SkinRingSegments& getUpperDial();
    const SkinRingSegments& getLowerDial();
    inline const juce::Point<int> upperDialPosition { 484, 44 };
    inline const juce::Point<int> lowerDialPosition { 484, 237 };
}
