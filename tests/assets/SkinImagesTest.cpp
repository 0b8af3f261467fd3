/*
 * Checks the skin's picture catalogue in three ways: the listed data itself, drawing, and the sets
 * that pick a picture. Every listed image must decode at its listed size with some ink, and ids
 * outside the list must give null images and zero sizes. Pieces that get stretched must be uniform
 * along the stretch and meet their neighbours within seamTolerance, so no band or streak shows.
 * Other tests put solid-colour images in place through ScopedOverride, draw frames and stretched
 * pieces onto transparent canvases and probe chosen pixels. The last tests check how the sets map
 * a state or body colour to an id, and where the Scene key captions go.
 */
#include "assets/SkinImages.h"
#include "ImageCompare.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The image is made uncleared because clear() fills every pixel with the colour straight away, so
// the override's content is known exactly.
juce::Image solid (int w, int h, juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, w, h, false);
    image.clear (image.getBounds(), colour);
    return image;
}

/** The largest colour step between a row (or column) of one image and one of another. */
int rowDifference (const juce::Image& a, int rowA, const juce::Image& b, int rowB)
{
    int worst = 0;

    // Only the overlapping width is compared: for a 5-wide and a 3-wide image x runs 0 to 2, and
    // the wider image's extra columns are never looked at.
    for (int x = 0; x < juce::jmin (a.getWidth(), b.getWidth()); ++x)
        worst = juce::jmax (worst, channelDistance (a.getPixelAt (x, rowA), b.getPixelAt (x, rowB)));

    return worst;
}

// The column counterpart of rowDifference: the largest channelDistance down two columns, over the
// shorter of the two heights only.
int columnDifference (const juce::Image& a, int columnA, const juce::Image& b, int columnB)
{
    int worst = 0;

    for (int y = 0; y < juce::jmin (a.getHeight(), b.getHeight()); ++y)
        worst = juce::jmax (worst, channelDistance (a.getPixelAt (columnA, y), b.getPixelAt (columnB, y)));

    return worst;
}

// Matches a fragment anywhere in the catalogue's role text, so "vertical scroll-bar t" finds every
// role containing that phrase; the role must be a non-null C string for strstr.
bool hasRole (SkinImageId id, const char* text)
{
    return std::strstr (SkinImages::getInfo (id).role, text) != nullptr;
}

// Stretched pieces must meet the pieces they stretch between without a visible step.
constexpr int seamTolerance = 6;
} // namespace

TEST (SkinImages, EveryListedImageDecodesAtItsListedSizeAndIsNotBlank)
{
    for (int i = 0; i < numSkinImages; ++i)
    {
        const auto id = (SkinImageId) i;
        const auto& info = SkinImages::getInfo (id);
        const auto image = SkinImages::get (id);

        // ASSERT rather than EXPECT, so a null image ends the test before its size and pixels are
        // read.
        ASSERT_TRUE (image.isValid()) << info.name;
        EXPECT_EQ (image.getWidth(), info.width) << info.name;
        EXPECT_EQ (image.getHeight(), info.height) << info.name;

        bool anyInk = false;

        // Stops at the first pixel with any alpha; only an image that is transparent everywhere
        // leaves anyInk false.
        for (int y = 0; y < image.getHeight() && ! anyInk; ++y)
            for (int x = 0; x < image.getWidth() && ! anyInk; ++x)
                anyInk = image.getPixelAt (x, y).getAlpha() > 0;

        EXPECT_TRUE (anyInk) << info.name << " is fully transparent";
    }
}

TEST (SkinImages, IdsOutsideTheListGiveNullImages)
{
    // Both one past the end and -1 lie outside the list; getInfo must still answer, with a zero
    // width.
    EXPECT_FALSE (SkinImages::get ((SkinImageId) numSkinImages).isValid());
    EXPECT_FALSE (SkinImages::get ((SkinImageId) -1).isValid());
    EXPECT_EQ (SkinImages::getInfo ((SkinImageId) numSkinImages).width, 0);
}

TEST (SkinImages, PiecesStretchedAlongABarAreUniformAlongIt)
{
    // Scroll-bar tracks and thumbs, the range bar and the progress middle are stretched to any
    // length: any variation along that length would smear into streaks.
    for (int i = 0; i < numSkinImages; ++i)
    {
        const auto id = (SkinImageId) i;
        const auto image = SkinImages::get (id);
        // A role may match neither phrase, and then both loops below run zero times for that
        // image.
        const bool vertical = hasRole (id, "vertical scroll-bar t");
        const bool horizontal = hasRole (id, "horizontal scroll-bar t") || hasRole (id, "stretched across");

        // Exact equality, no tolerance: each row must match row 0 in every channel, because any
        // difference would repeat along the whole stretched length.
        for (int y = 1; vertical && y < image.getHeight(); ++y)
            EXPECT_EQ (rowDifference (image, 0, image, y), 0) << SkinImages::getInfo (id).name << " row " << y;

        for (int x = 1; horizontal && x < image.getWidth(); ++x)
            EXPECT_EQ (columnDifference (image, 0, image, x), 0) << SkinImages::getInfo (id).name << " column " << x;
    }
}

TEST (SkinImages, StretchedMiddlePiecesContinueTheirNeighbours)
{
    // A one-pixel middle row (or column) is repeated over the whole stretch: it must carry on the rows
    // (columns) beside it, or a band edge shows where the stretch begins.
    for (auto topLeft : { SkinImageId::windowTopLeft, SkinImageId::cardPanelTopLeft, SkinImageId::settingsPanelTopLeft,
                          SkinImageId::alertTopLeft })
    {
        // The nine pieces of a frame follow each other in the id order from its top-left, indexed
        // row * 3 + column, so p[4] is the centre.
        juce::Image p[9];

        for (int i = 0; i < 9; ++i)
            p[i] = SkinImages::get ((SkinImageId) ((int) topLeft + i));

        const auto name = SkinImages::getInfo (topLeft).name;
        // The centre must be one pixel high, as it is the row that the stretch repeats.
        ASSERT_EQ (p[4].getHeight(), 1) << name;

        for (int column = 0; column < 3; ++column)
        {
            const auto& top = p[column];
            const auto& middle = p[3 + column];
            const auto& bottom = p[6 + column];
            // The top piece's last row must meet the middle's only row, and that same row must
            // meet the bottom piece's first row.
            EXPECT_LE (rowDifference (top, top.getHeight() - 1, middle, 0), seamTolerance) << name << " column " << column;
            EXPECT_LE (rowDifference (middle, 0, bottom, 0), seamTolerance) << name << " column " << column;
        }

        // The left-to-right seams are checked only for frames whose centre is also one pixel wide.
        if (p[4].getWidth() == 1)
        {
            for (int row = 0; row < 3; ++row)
            {
                // Within each row of pieces, the left piece's last column against the middle's
                // first, then the middle against the right piece's first.
                EXPECT_LE (columnDifference (p[row * 3], p[row * 3].getWidth() - 1, p[row * 3 + 1], 0), seamTolerance) << name << " row " << row;
                EXPECT_LE (columnDifference (p[row * 3 + 1], 0, p[row * 3 + 2], 0), seamTolerance) << name << " row " << row;
            }
        }
    }

    // The progress bar has three pieces in a line, so only its two column seams are checked.
    const auto left = SkinImages::get (SkinImageId::progressLeft);
    const auto middle = SkinImages::get (SkinImageId::progressMiddle);
    const auto right = SkinImages::get (SkinImageId::progressRight);
    EXPECT_LE (columnDifference (left, left.getWidth() - 1, middle, 0), seamTolerance);
    EXPECT_LE (columnDifference (middle, 0, right, 0), seamTolerance);
}

TEST (SkinImages, AnOverrideReplacesAnImageUntilItEnds)
{
    const auto original = SkinImages::get (SkinImageId::appIcon);
    {
        const SkinImages::ScopedOverride outer (SkinImageId::appIcon, solid (16, 16, juce::Colours::red));
        EXPECT_EQ (SkinImages::get (SkinImageId::appIcon).getPixelAt (8, 8), juce::Colours::red);
        {
            // The inner override hides the outer one; when it ends, the outer red must come back,
            // not the original icon.
            const SkinImages::ScopedOverride inner (SkinImageId::appIcon, solid (16, 16, juce::Colours::blue));
            EXPECT_EQ (SkinImages::get (SkinImageId::appIcon).getPixelAt (8, 8), juce::Colours::blue);
        }
        EXPECT_EQ (SkinImages::get (SkinImageId::appIcon).getPixelAt (8, 8), juce::Colours::red);
    }
    // With both overrides gone, the catalogue image shows again.
    EXPECT_EQ (SkinImages::get (SkinImageId::appIcon).getPixelAt (8, 8), original.getPixelAt (8, 8));
}

TEST (SkinImages, AFrameKeepsItsCornersAndStretchesTheRest)
{
    // Nine distinct colours, one per piece, so any pixel tells which piece was drawn there.
    const juce::Colour colours[9] { juce::Colour (0xff100000), juce::Colour (0xff200000), juce::Colour (0xff300000),
                                    juce::Colour (0xff001000), juce::Colour (0xff002000), juce::Colour (0xff003000),
                                    juce::Colour (0xff000010), juce::Colour (0xff000020), juce::Colour (0xff000030) };
    std::vector<std::unique_ptr<SkinImages::ScopedOverride>> overrides;

    for (int i = 0; i < 9; ++i)
    {
        const auto id = (SkinImageId) ((int) SkinImageId::alertTopLeft + i);
        const auto& info = SkinImages::getInfo (id);
        // Each override has the listed size of the piece it replaces, so drawFrame meets the
        // corner sizes it expects.
        overrides.push_back (std::make_unique<SkinImages::ScopedOverride> (id, solid (info.width, info.height, colours[i])));
    }

    // The alert window: corners 20 x 12, so edges 510 wide and 136 high.
    juce::Image canvas (juce::Image::ARGB, 560, 170, true);
    {
        juce::Graphics g (canvas);
        // Into x 5 to 554 and y 5 to 164: corners cover x 5 to 24 and 535 to 554, and y 5 to 16
        // and 153 to 164; edges and centre fill x 25 to 534 and y 17 to 152.
        SkinImages::drawFrame (g, SkinImageId::alertTopLeft, { 5, 5, 550, 160 });
    }

    struct Probe { int x, y, piece; };

    // The first and last pixel of each piece: piece 1 must reach from x 25 (5 + 20) to 534 (5 +
    // 550 - 20 - 1).
    for (const auto& p : { Probe { 5, 5, 0 },     Probe { 24, 16, 0 },   Probe { 25, 5, 1 },   Probe { 534, 16, 1 },
                           Probe { 535, 5, 2 },   Probe { 554, 16, 2 },  Probe { 5, 17, 3 },   Probe { 24, 152, 3 },
                           Probe { 25, 17, 4 },   Probe { 534, 152, 4 }, Probe { 535, 17, 5 }, Probe { 554, 152, 5 },
                           Probe { 5, 153, 6 },   Probe { 24, 164, 6 },  Probe { 25, 153, 7 }, Probe { 534, 164, 7 },
                           Probe { 535, 153, 8 }, Probe { 554, 164, 8 } })
        EXPECT_EQ (canvas.getPixelAt (p.x, p.y), colours[p.piece]) << p.x << ", " << p.y;

    // One pixel outside the rectangle on each side must stay transparent, so nothing is drawn
    // beyond the given bounds.
    EXPECT_EQ (canvas.getPixelAt (4, 4).getAlpha(), 0);
    EXPECT_EQ (canvas.getPixelAt (555, 165).getAlpha(), 0);
}

TEST (SkinImages, StretchedOnePixelPiecesKeepFullColourToTheirEdges)
{
    // Smoothing a one-pixel row would blend it with the transparent outside and fade its borders.
    juce::Image canvas (juce::Image::ARGB, 40, 60, true);
    {
        juce::Graphics g (canvas);
        // A 10 x 1 piece into x 3 to 32 and y 4 to 53; the probes below are its four corners and a
        // middle point.
        SkinImages::drawStretched (g, solid (10, 1, juce::Colours::orange), { 3, 4, 30, 50 });
        // A single pixel stretched to 5 x 60, probed at its first and last pixel.
        SkinImages::drawStretched (g, solid (1, 1, juce::Colours::cyan), { 35, 0, 5, 60 });
    }

    for (auto [x, y] : { std::pair { 3, 4 }, std::pair { 32, 4 }, std::pair { 3, 53 }, std::pair { 32, 53 }, std::pair { 17, 30 } })
        EXPECT_EQ (canvas.getPixelAt (x, y), juce::Colours::orange) << x << ", " << y;

    EXPECT_EQ (canvas.getPixelAt (35, 0), juce::Colours::cyan);
    EXPECT_EQ (canvas.getPixelAt (39, 59), juce::Colours::cyan);
    // The pixel just left of the orange area stays transparent: the stretch does not spill outside
    // its rectangle.
    EXPECT_EQ (canvas.getPixelAt (2, 4).getAlpha(), 0);
}

TEST (SkinImages, AVariantOfALineIsFoundThroughItsSet)
{
    // A set is indexed by its state enum and gives the id of that picture.
    EXPECT_EQ (SkinImageSets::panelButton[SkinButtonState::over], SkinImageId::panelButtonOver);
    EXPECT_EQ (SkinImageSets::checkBox[SkinCheckState::tickedDisabled], SkinImageId::checkBoxTickedDisabled);
    EXPECT_EQ (SkinImageSets::stripSync[SkinPressState::down], SkinImageId::stripSyncDown);
    EXPECT_EQ (SkinImageSets::sceneEffect10.size, 4);

    // The body colours in the order of the body-colour index, each its own picture.
    const juce::String names[] { "bodyBlack", "bodyWhite", "bodyPlatinum" };
    juce::Image bodies[3];

    for (int colour = 0; colour < 3; ++colour)
    {
        // SkinBodyColour is cast from 0, 1 and 2, so this also fixes the order of the enum against
        // the names.
        const auto id = SkinImageSets::body[(SkinBodyColour) colour];
        EXPECT_EQ (juce::String (SkinImages::getInfo (id).name), names[colour]);
        bodies[colour] = SkinImages::get (id);
        ASSERT_TRUE (bodies[colour].isValid());
    }

    // On the step beside the vents the body shows its colour.
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
            EXPECT_GT (channelDistance (bodies[a].getPixelAt (40, 84), bodies[b].getPixelAt (40, 84)), 40) << names[a] << " and " << names[b];
}

TEST (SkinImages, TheSceneKeysComeWithTheAreaTheirCaptionsGoIn)
{
    // The panel sets each Scene key's text rectangle from its picture; pictures without a caption
    // of their own have none.
    using namespace SkinImageSets;
    // All ten Scene key sets, each typed by SkinButtonState.
    const SkinImageSet<SkinButtonState> keys[] { sceneEffect1, sceneEffect2, sceneEffect3, sceneEffect4, sceneEffect5,
                                                 sceneEffect6, sceneEffect7, sceneEffect8, sceneEffect9, sceneEffect10 };

    for (const auto& key : keys)
    {
        const auto& info = SkinImages::getInfo (key[SkinButtonState::normal]);
        const juce::Rectangle<int> area (info.textArea.x, info.textArea.y, info.textArea.width, info.textArea.height);
        EXPECT_FALSE (area.isEmpty()) << info.name;
        // The caption area must lie inside its own picture's bounds.
        EXPECT_TRUE (juce::Rectangle<int> (info.width, info.height).contains (area)) << info.name;

        // Every face of a key keeps its caption in the same place.
        const auto& down = SkinImages::getInfo (key[SkinButtonState::down]).textArea;
        EXPECT_EQ (juce::Rectangle<int> (down.x, down.y, down.width, down.height), area) << info.name;
    }

    // A zero-width textArea marks a picture without a caption.
    EXPECT_EQ (SkinImages::getInfo (SkinImageId::panelButtonNormal).textArea.width, 0);
    EXPECT_EQ (SkinImages::getInfo (SkinImageId::sceneEffect1Mask).textArea.width, 0);
}
