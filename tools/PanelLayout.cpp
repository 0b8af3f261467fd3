#include "PanelLayout.h"

#include <cmath>

using namespace juce;

namespace PanelLayout
{
namespace
{
using Points = std::vector<Point<float>>;

constexpr float plateRadius = 10.0f;
constexpr float filletRadius = 4.0f;
constexpr float islandRadius = 3.0f;

//==============================================================================
// The dial: two arcs of one large radius, the upper bowing up and the lower bowing down, so the
// ten keys frame the dial's face like an eye. The arcs stay clear of the Release keys above the
// face's right half and of the Release column beside it, of the Isolate plate at its left, and of
// the X-PAD's last tab, which stands beside the lower arc's first key.
constexpr float dialCentreX = 672.0f;
constexpr float upperCentreY = 880.0f;      // the upper arc's centre, far below it
constexpr float lowerCentreY = -510.0f;     // the lower arc's centre, far above it
constexpr float dialOuterRadius = 834.0f;
constexpr float dialInnerRadius = 794.0f;
constexpr float dialHalfWidth = 136.0f;     // the outer ends' distance from the middle

float dialHalfAngle() { return std::asin (dialHalfWidth / dialOuterRadius); }

SkinRingSegments makeDial (Point<int> position, float centreY, float firstAngle)
{
    const auto halfAngle = dialHalfAngle();
    return SkinRingSegments ({ { 0, 0, 319, 180 },
                               { dialCentreX - (float) position.x, centreY - (float) position.y },
                               dialOuterRadius, dialOuterRadius, dialInnerRadius / dialOuterRadius,
                               firstAngle - halfAngle, firstAngle + halfAngle, 5 });
}

/** An arc of the dial with a margin round its keys, as part of the Scene's region. */
Path dialArc (float centreY, float middleAngle)
{
    constexpr float margin = 2.5f;
    const auto halfAngle = dialHalfAngle() + margin / dialOuterRadius;
    return SkinOutline::makeBand ({ dialCentreX, centreY }, dialInnerRadius - margin, dialOuterRadius + margin,
                                  middleAngle - halfAngle, middleAngle + halfAngle);
}

Path polygon (const Points& corners, bool hole = false)
{
    return SkinOutline::makePolygon (corners, plateRadius, filletRadius, hole);
}

Path island (Rectangle<float> area, bool hole = false)
{
    return SkinOutline::makeRectangle (area, islandRadius, hole);
}

//==============================================================================
// The regions, through which the sections take the mouse at the first level. Corner lists run
// clockwise from the top-left.
const Points isolateRegion { { 22, 102 }, { 541, 102 }, { 541, 178 }, { 498, 178 }, { 498, 318 }, { 22, 318 } };

// The X-PAD region steps down round the Scene's echo-time read-outs and keeps a tooth under its
// last OSC column.
const Points xpadRegion { { 22, 324 }, { 538, 324 }, { 538, 433 }, { 505, 433 }, { 505, 398 }, { 425, 398 },
                          { 425, 436 }, { 412, 436 }, { 412, 532 }, { 22, 532 } };

// The Release region: the key row across the top right, the feedback read-out below it and the
// column of release times down the right edge, out to where its close key stands.
const Points releaseRegion { { 600, 104 }, { 812, 104 }, { 812, 64 }, { 932, 64 }, { 932, 378 }, { 812, 378 },
                             { 812, 192 }, { 715, 192 }, { 715, 150 }, { 600, 150 } };

// The Scene's lower region: under the dial down to its slider row, round the echo-time knob.
const Points sceneLowerRegion { { 542, 300 }, { 808, 300 }, { 808, 380 }, { 886, 380 }, { 886, 540 }, { 416, 540 },
                                { 416, 478 }, { 429, 478 }, { 429, 400 }, { 501, 400 }, { 501, 437 }, { 542, 437 } };

const Rectangle<float> sceneLockColumn { 505, 184, 44, 106 };
const Rectangle<float> sceneTypeBlock { 700, 196, 106, 108 };
const Rectangle<float> sceneSliderRow { 398, 474, 256, 62 };

// The Release read-out boxes placed over other sections (combos of 100x21 with a margin): the
// Release region's islands in the Isolate, X-PAD and Scene regions.
const Rectangle<float> releaseIsolateIsland { 391, 221, 105, 27 };
const Rectangle<float> releaseXPadIsland { 391, 334, 107, 27 };
const Rectangle<float> releaseSceneIsland { 591, 221, 106, 27 };

// Each with its caption above it, as the Release plate carries them.
const Rectangle<float> releaseIsolateTag { 391, 180, 108, 70 };
const Rectangle<float> releaseXPadTag { 391, 304, 108, 58 };
const Rectangle<float> releaseSceneTag { 590, 180, 108, 70 };

/** The panel from its top-left corner as far as an area reaches: the box of a single region. */
Rectangle<int> boxReaching (Rectangle<int> area)
{
    return { 0, 0, area.getRight(), area.getBottom() };
}

Path sceneRegion()
{
    Path p;
    p.addPath (dialArc (upperCentreY, 0.0f));
    p.addPath (dialArc (lowerCentreY, MathConstants<float>::pi));
    p.addPath (SkinOutline::makeRectangle (sceneLockColumn, 6.0f));
    p.addPath (SkinOutline::makeRectangle (sceneTypeBlock, 6.0f));
    p.addPath (polygon (sceneLowerRegion));
    return p;
}

Path region (Section section)
{
    Path p;

    switch (section)
    {
        case Section::isolate:
            p.addPath (polygon (isolateRegion));
            p.addPath (island (releaseIsolateIsland, true));
            break;

        case Section::xpad:
            p.addPath (polygon (xpadRegion));
            p.addPath (island (releaseXPadIsland, true));
            break;

        case Section::scene:
            p = sceneRegion();
            break;

        case Section::release:
            p.addPath (polygon (releaseRegion));

            for (auto area : { releaseIsolateIsland, releaseXPadIsland, releaseSceneIsland })
                p.addPath (island (area));

            break;
    }

    return p;
}
} // namespace

//==============================================================================
Path getChassis()
{
    Path p;
    p.addRoundedRectangle (Rectangle<float> (0.5f, 21.5f, 909.0f, 541.0f), 14.0f);
    return p;
}

Path getDeck()
{
    // Everything but the chassis' rim and the step along its top, which rises at the top left to
    // carry the vents.
    return SkinOutline::makePolygon ({ { 8, 94 }, { 474, 94 }, { 474, 38 }, { 902, 38 }, { 902, 548 }, { 8, 548 } },
                                     12.0f, 8.0f);
}

Path getPlate (Section section)
{
    switch (section)
    {
        case Section::isolate:
            // Out to the last read-out under the third knob, round the Scene's lock key.
            return polygon ({ { 22, 102 }, { 541, 102 }, { 541, 178 }, { 498, 178 }, { 498, 250 }, { 514, 250 },
                              { 514, 318 }, { 22, 318 } });

        case Section::scene:
        {
            // The dial, the lock's column, the type read-out and the lower rows: the echo times
            // round their knob, the mode keys, the combos and the slider row.
            Path p;
            p.addPath (dialArc (upperCentreY, 0.0f));
            p.addPath (dialArc (lowerCentreY, MathConstants<float>::pi));
            p.addPath (SkinOutline::makeRectangle (sceneLockColumn, 6.0f));
            p.addPath (SkinOutline::makeRectangle (sceneTypeBlock.withLeft (696.0f), 6.0f));
            p.addPath (polygon ({ { 542, 300 }, { 808, 300 }, { 808, 370 }, { 886, 370 }, { 886, 540 }, { 400, 540 },
                                  { 400, 474 }, { 428, 474 }, { 428, 370 }, { 542, 370 } }));
            return p;
        }

        case Section::release:
        {
            // The key row, the feedback read-out and the column of release times, inside the deck;
            // and a tag round each read-out it places in another zone.
            Path p;
            p.addPath (polygon ({ { 600, 104 }, { 812, 104 }, { 812, 64 }, { 902, 64 }, { 902, 378 }, { 816, 378 },
                                  { 816, 196 }, { 715, 196 }, { 715, 150 }, { 600, 150 } }));

            for (auto tag : getReleaseTags())
                p.addPath (SkinOutline::makeRectangle (tag, 6.0f));

            return p;
        }

        case Section::xpad:
            // The tables and the effect keys; the tabs stand above it.
            return polygon ({ { 22, 324 }, { 542, 324 }, { 542, 436 }, { 412, 436 }, { 412, 532 }, { 22, 532 } });
    }

    return {};
}

Path getReach (Section section)
{
    auto p = getPlate (section);

    // Controls of the Release and X-PAD sections that stand off their plates, whole, as their
    // buttons take the mouse.
    if (section == Section::release)
    {
        p.addRectangle (871.0f, 73.0f, 52.0f, 48.0f);
        p.addRectangle (608.0f, 111.0f, 312.0f, 34.0f);
    }
    else if (section == Section::xpad)
    {
        p.addRectangle (496.0f, 482.0f, 52.0f, 48.0f);
    }
    else if (section == Section::scene)
    {
        p.addPath (island (sceneSliderRow));
    }

    p.setUsingNonZeroWinding (true);
    return p;
}

std::vector<Rectangle<float>> getReleaseTags()
{
    return { releaseIsolateTag, releaseXPadTag, releaseSceneTag };
}

const SkinRegionSet& getSections()
{
    static const SkinRegionSet sections (reach, { { region (Section::isolate), isolateArea },
                                                  { region (Section::scene), sceneArea },
                                                  { region (Section::release), releaseArea },
                                                  { region (Section::xpad), xpadArea } });
    return sections;
}

const SkinRegionSet& getIsolateOverlay()
{
    // Down the right, clear of the Scene dial's lower arc, which the body shows beside it.
    static const SkinRegionSet overlay (boxReaching (isolatePanelArea), { { polygon ({ { 22, 102 }, { 541, 102 }, { 541, 196 }, { 612, 196 },
                                                               { 612, 258 }, { 528, 258 }, { 528, 412 }, { 22, 412 } }),
                                                     isolatePanelArea } });
    return overlay;
}

const SkinRegionSet& getPadOverlay()
{
    // Clear of the Scene's lock key, which the body shows beside it.
    static const SkinRegionSet overlay (boxReaching (padPanelArea), { { polygon ({ { 76, 224 }, { 502, 224 }, { 502, 436 }, { 556, 436 },
                                                               { 556, 536 }, { 104, 536 }, { 104, 436 }, { 76, 436 } }),
                                                     padPanelArea } });
    return overlay;
}

const SkinRingSegments& getUpperDial()
{
    static const SkinRingSegments dial = makeDial (upperDialPosition, upperCentreY, 0.0f);
    return dial;
}

const SkinRingSegments& getLowerDial()
{
    static const SkinRingSegments dial = makeDial (lowerDialPosition, lowerCentreY, MathConstants<float>::pi);
    return dial;
}
} // namespace PanelLayout
