/*
 * Keeps one table of drawing recipes, filled by file-scope registration objects, and turns image
 * descriptions into pictures by looking each recipe up by name. A shaped recipe maps an image to
 * one shape of a shared box. That shape gives the image its outline, its caption area, its hit
 * mask and the clip that trims whatever was painted outside it. A sliced recipe paints one canvas
 * sized by a SliceGrid, and the frame pieces are cut from it. Repeated names are recorded at
 * registration and reported by checkSkinRecipes, while lookups return the first registered match.
 */
#include "SkinRecipes.h"

#include "SkinShapes.h"

#include <vector>

using namespace juce;

namespace
{
std::vector<SkinRecipe>& recipeTable()
{
    // Function-local, so registrations from other files' static objects always find it built.
    static std::vector<SkinRecipe> recipes;
    return recipes;
}

// Each repeat registration adds the name again, so a name registered three times appears here
// twice.
StringArray& doublyRegisteredNames()
{
    static StringArray names;
    return names;
}

// Pieces are counted in reading order from topLeft: bottom is topLeft + 7, giving column 7 % 3 = 1
// and row 7 / 3 = 2.
int sliceColumn (Part part) noexcept { return ((int) part - (int) Part::topLeft) % 3; }
int sliceRow (Part part) noexcept    { return ((int) part - (int) Part::topLeft) / 3; }

Image blankImage (int width, int height)
{
    // At least 1x1, so a zero or negative listed size still gives a valid, cleared software image.
    return Image (Image::ARGB, jmax (1, width), jmax (1, height), true, SoftwareImageType());
}

bool isValidShape (const SkinShape& shape)
{
    // A shape is usable only with a box and an index below the box's shape count; callers return
    // empty results otherwise.
    return shape.box != nullptr && isPositiveAndBelow (shape.index, shape.box->getNumShapes());
}

/** Opaque white where the shape owns the pixel's centre, clear elsewhere: no partial pixels, so the
    hit area is the same for any alpha threshold. */
Image renderMask (const SkinImageRecipe& mask)
{
    auto image = blankImage (mask.width, mask.height);
    const auto shape = findSkinShape (mask);

    if (! isValidShape (shape))
        return image;

    // Each mask pixel is tested at its centre in box coordinates: for an area at (10, 4), pixel
    // (0, 0) is tested at (10.5, 4.5).
    const auto area = shape.box->getImageArea (shape.index);
    Image::BitmapData pixels (image, Image::BitmapData::writeOnly);

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (shape.box->findShapeAt ({ (float) (area.getX() + x) + 0.5f, (float) (area.getY() + y) + 0.5f }) == shape.index)
                pixels.setPixelColour (x, y, Colours::white);

    return image;
}
} // namespace

SkinRecipeRegistration::SkinRecipeRegistration (std::initializer_list<SkinRecipe> recipes)
{
    for (const auto& recipe : recipes)
    {
        // The check runs before push_back, so the first registration of a name stays the one that
        // lookups find; the repeat is only recorded.
        if (findSkinRecipe (recipe.name) != nullptr)
            doublyRegisteredNames().add (recipe.name);

        recipeTable().push_back (recipe);
    }
}

Result checkSkinRecipes()
{
    if (! doublyRegisteredNames().isEmpty())
        return Result::fail ("more than one painter file registers " + doublyRegisteredNames().joinIntoString (", "));

    return Result::ok();
}

const SkinRecipe* findSkinRecipe (const String& name)
{
    for (const auto& recipe : recipeTable())
        if (name == recipe.name)
            return &recipe;

    return nullptr;
}

SkinShape findSkinShape (const SkinImageRecipe& image)
{
    const auto* recipe = findSkinRecipe (image.recipe);
    return recipe != nullptr && recipe->findShape != nullptr ? recipe->findShape (image) : SkinShape {};
}

Rectangle<int> findSkinCaptionArea (const SkinImageRecipe& image)
{
    if (image.maskOf >= 0)
        return {};

    // A recipe's own caption function takes precedence over the text area of its shape.
    if (const auto* recipe = findSkinRecipe (image.recipe); recipe != nullptr && recipe->findCaption != nullptr)
        return recipe->findCaption (image);

    const auto shape = findSkinShape (image);

    if (! isValidShape (shape))
        return {};

    const auto area = shape.box->getTextArea (shape.index);
    // The text area is moved from box coordinates into the image's own by subtracting the image
    // area's origin.
    return area.isEmpty() ? Rectangle<int>() : area - shape.box->getImageArea (shape.index).getPosition();
}

Path getShapeOutline (const SkinImageRecipe& image)
{
    const auto shape = findSkinShape (image);

    if (! isValidShape (shape))
        return {};

    const auto area = shape.box->getImageArea (shape.index);
    auto outline = shape.box->getShape (shape.index);
    // The same shift puts the image's top-left corner at (0, 0), matching the painted image.
    outline.applyTransform (AffineTransform::translation ((float) -area.getX(), (float) -area.getY()));
    return outline;
}

//==============================================================================
bool isSlicePart (Part part) noexcept
{
    return (int) part >= (int) Part::topLeft && (int) part <= (int) Part::bottomRight;
}

Rectangle<int> SliceGrid::getPieceArea (Part part) const
{
    const auto column = sliceColumn (part);
    const auto row = sliceRow (part);
    int x = 0, y = 0;

    // Sums the sizes of the columns before this one: with widths {4, 20, 4}, topRight starts at x
    // = 24.
    for (int i = 0; i < column; ++i) x += columnWidths[i];
    for (int i = 0; i < row; ++i)    y += rowHeights[i];

    return { x, y, columnWidths[column], rowHeights[row] };
}

Image renderSlicedPicture (const String& name, const SliceGrid& grid)
{
    auto canvas = blankImage (grid.getWidth(), grid.getHeight());
    const auto* recipe = findSkinRecipe (name);

    if (recipe != nullptr && recipe->paintSliced != nullptr)
        recipe->paintSliced (canvas, grid);
    else
        jassertfalse;

    return canvas;
}

Image renderSkinImage (const SkinImageRecipe& image)
{
    // Frame pieces come from renderSlicedPicture instead.
    jassert (! isSlicePart (image.part));

    if (image.maskOf >= 0)
        return renderMask (image);

    auto painted = blankImage (image.width, image.height);
    const auto* recipe = findSkinRecipe (image.recipe);

    if (recipe == nullptr || recipe->paintImage == nullptr)
    {
        jassertfalse;
        return painted;
    }

    recipe->paintImage (painted, image);

    // Image and captioned recipes keep everything their painter drew.
    if (recipe->findShape == nullptr)
        return painted;

    // Whatever the painter drew outside the shape (a glow, a shadow) would lie in another shape's
    // hit area: only the shape itself, with smoothed edges, is kept.
    auto kept = blankImage (image.width, image.height);
    Graphics g (kept);
    g.reduceClipRegion (getShapeOutline (image));
    g.drawImageAt (painted, 0, 0);
    return kept;
}
