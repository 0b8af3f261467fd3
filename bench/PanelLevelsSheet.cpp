// panel_levels_sheet: the real main window with its effect panel, walked through every level the way
// the navigation takes it, in each body colour, for a look at the face as a DJ sees it. Writes
//   face-contact-sheet.png          one sheet: per body colour the panel at rest, each section
//                                   under the mouse (level 1), each section open (level 2), an
//                                   effect of each open (level 3: the Isolate editor overlay, a
//                                   Scene, a Release and an X-PAD effect), the X-PAD position
//                                   overlay, Scene NOISE, and the panel at rest again after all of it
//   face/<colour>-<n>-<state>.png   each frame at full size
//   scene-noise-range-ends.png      Scene NOISE with its range at both ends (minimum thumb at 0,
//                                   maximum thumb at 7), the slider enlarged beside the section
// and prints, per colour, how many pixels of the panel differ between the first and the last rest
// ("stray_pixels_<colour>: n"): art that a fade leaves behind.
//
//   xvfb-run -a -s "-screen 0 1280x900x24" build/bin/panel_levels_sheet [output folder]
#include "app/ContentLayout.h"
#include "app/MainWindow.h"
#include "editor/SceneSection.h"
#include "widgets/AnimImageButton.h"
#include "widgets/CustomLookAndFeel.h"

#include <cstdio>
#include <vector>

namespace
{
struct Frame
{
    juce::String name;
    juce::Image image;
};

void pump (int ms)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (ms);
}

juce::Image snapshot (MainWindow& window)
{
    // Long enough for every fade (ten 33 ms steps) to end.
    pump (600);
    juce::Image image (juce::Image::RGB, window.getWidth(), window.getHeight(), true, juce::SoftwareImageType());
    juce::Graphics g (image);
    window.paintEntireComponent (g, true);
    return image;
}

const char* const sectionNames[] { "isolate", "scene", "release", "xpad" };
const char* const colourNames[] { "black", "white", "platinum" };

/** The frames of one body colour, in the order a user meets them. */
std::vector<Frame> walk (MainWindow& window)
{
    auto& body = window.getBody();
    std::vector<Frame> frames;

    // The pointer parked off the window, so that only the states set here light a section.
    juce::Desktop::setMousePosition ({ 1275, 895 });
    const auto take = [&] (const juce::String& name) { frames.push_back ({ name, snapshot (window) }); };

    body.resetSections();
    take ("rest");

    for (int s = 0; s < numPanelSections; ++s)
    {
        auto* section = body.getSectionButton (static_cast<PanelSection> (s));
        section->setStateAndReevaluate (juce::Button::buttonOver);
        take (juce::String (sectionNames[s]) + " level 1");
        section->setStateAndReevaluate (juce::Button::buttonNormal);
        pump (600);
    }

    for (int s = 0; s < numPanelSections; ++s)
    {
        body.showSection (s);
        take (juce::String (sectionNames[s]) + " level 2");
    }

    const std::pair<int, int> effects[] { { 0, IsolateEffect::cutAdd }, { 1, SceneEffect::bpfEcho }, { 2, ReleaseEffect::echo },
                                          { 3, XPadEffect::osc }, { 3, XPadEffect::xpad } };
    const char* const effectNames[] { "isolate editor", "scene BPF ECHO", "release ECHO", "xpad OSC", "xpad position pad" };

    for (size_t i = 0; i < std::size (effects); ++i)
    {
        body.showSection (effects[i].first);
        pump (100);
        body.selectSectionEffect (effects[i].first, effects[i].second);
        take (juce::String (effectNames[i]) + " level 3");
    }

    // Scene NOISE hides the echo-time rows and shows another scale on the knob: nothing of it
    // may stay behind.
    body.showSection (1);
    pump (100);
    body.selectSectionEffect (1, SceneEffect::noise);
    take ("scene NOISE level 3");

    body.resetSections();
    take ("rest again");
    return frames;
}

int strayPixels (const juce::Image& before, const juce::Image& after, juce::Rectangle<int> area)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += before.getPixelAt (x, y) != after.getPixelAt (x, y) ? 1 : 0;

    return count;
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    file.deleteFile();
    juce::FileOutputStream out (file);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out);
}

/** The frames of every colour as a grid: a column per state group, a block of rows per colour,
    each frame at half size under its name. */
juce::Image makeSheet (const std::vector<std::vector<Frame>>& colours)
{
    constexpr int columns = 4, scaleDown = 2, label = 22, gap = 10;
    const auto frameW = ContentLayout::mainWidth / scaleDown, frameH = ContentLayout::mainHeight / scaleDown;
    const int rowsPerColour = ((int) colours.front().size() + columns - 1) / columns;
    const int cellW = frameW + gap, cellH = frameH + label + gap;
    const int heading = 34;

    juce::Image sheet (juce::Image::RGB, columns * cellW + gap, (int) colours.size() * (heading + rowsPerColour * cellH) + gap,
                       true, juce::SoftwareImageType());
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff303236));
    int y = gap;

    for (size_t c = 0; c < colours.size(); ++c)
    {
        g.setColour (juce::Colours::white);
        g.setFont (CustomLookAndFeel::skinFont (24.0f));
        g.drawText (juce::String (colourNames[c]).toUpperCase(), gap, y, 400, heading - 6, juce::Justification::centredLeft);
        y += heading;

        for (size_t i = 0; i < colours[c].size(); ++i)
        {
            const auto x = gap + (int) (i % columns) * cellW;
            const auto top = y + (int) (i / columns) * cellH;
            g.setColour (juce::Colour (0xffd8dade));
            g.setFont (CustomLookAndFeel::skinFont (16.0f));
            g.drawText (juce::String ((int) i + 1) + ". " + colours[c][i].name, x, top, frameW, label, juce::Justification::centredLeft);
            g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
            g.drawImage (colours[c][i].image, x, top + label, frameW, frameH, 0, 0, ContentLayout::mainWidth, ContentLayout::mainHeight);
        }

        y += rowsPerColour * cellH;
    }

    return sheet;
}

/** Scene NOISE at level 3 with its range at both ends: the section, and the slider three times
    as large beside it. */
juce::Image sceneRangeEnds (MainWindow& window, DeviceSettings& document)
{
    auto& body = window.getBody();
    body.showSection (1);
    pump (100);
    body.selectSectionEffect (1, SceneEffect::noise);
    document.scene[SceneEffect::noise][7] = 0;     // minimum thumb at position 0
    document.scene[SceneEffect::noise][8] = 3;     // maximum thumb at position 7 ((7 + 4) mod 8)
    body.refreshFromData();
    const auto shot = snapshot (window);

    const auto panel = body.getScreenBounds().getTopLeft() - window.getScreenBounds().getTopLeft();
    const auto sceneArea = juce::Rectangle<int> (370, 28, 550, 540) + panel;
    const auto sliderArea = juce::Rectangle<int> (390, 480, 300, 56) + panel;
    constexpr int zoom = 3;

    juce::Image out (juce::Image::RGB, sceneArea.getWidth() + sliderArea.getWidth() * zoom + 30,
                     juce::jmax (sceneArea.getHeight(), sliderArea.getHeight() * zoom) + 20, true, juce::SoftwareImageType());
    juce::Graphics g (out);
    g.fillAll (juce::Colour (0xff303236));
    g.drawImage (shot, 10, 10, sceneArea.getWidth(), sceneArea.getHeight(), sceneArea.getX(), sceneArea.getY(),
                 sceneArea.getWidth(), sceneArea.getHeight());
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImage (shot, sceneArea.getWidth() + 20, 10, sliderArea.getWidth() * zoom, sliderArea.getHeight() * zoom,
                 sliderArea.getX(), sliderArea.getY(), sliderArea.getWidth(), sliderArea.getHeight());
    return out;
}
} // namespace

int main (int argc, char* argv[])
{
    // Without an application object the window needs this to get the framework's X error handlers.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
    juce::ScopedJuceInitialiser_GUI juce;
    CustomLookAndFeel lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);

    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
    {
        std::fprintf (stderr, "panel_levels_sheet needs a display (xvfb-run)\n");
        return 1;
    }

    const juce::File folder (argc > 1 ? juce::String (argv[1]) : juce::File::getCurrentWorkingDirectory().getFullPathName());
    const auto frameFolder = folder.getChildFile ("face");
    frameFolder.createDirectory();

    auto current = std::make_unique<DeviceSettings>();
    auto lastSent = std::make_unique<DeviceSettings>();
    PointerState pointer;
    bool ok = true;
    std::vector<std::vector<Frame>> colours;

    {
        MainWindow window (*current, *lastSent, pointer);
        window.setSize (ContentLayout::mainWidth, ContentLayout::mainHeight);
        window.setVisible (true);
        window.getBody().refreshFromData();
        const auto panel = window.getBody().getScreenBounds().getTopLeft() - window.getScreenBounds().getTopLeft();

        for (int c = 0; c < 3; ++c)
        {
            window.setBodyColor (static_cast<BodyColor> (c));
            colours.push_back (walk (window));
            const auto& frames = colours.back();

            for (size_t i = 0; i < frames.size(); ++i)
                ok &= writePng (frames[i].image, frameFolder.getChildFile (juce::String (colourNames[c]) + "-" + juce::String ((int) i + 1).paddedLeft ('0', 2)
                                                                          + "-" + frames[i].name.replaceCharacter (' ', '-') + ".png"));

            const auto unit = juce::Rectangle<int> (0, 0, Body::centredWidth, Body::centredHeight) + panel;
            std::printf ("stray_pixels_%s: %d\n", colourNames[c],
                         strayPixels (frames.front().image, frames.back().image, unit.getIntersection (frames.front().image.getBounds())));
        }

        window.setBodyColor (BodyColor::black);
        ok &= writePng (sceneRangeEnds (window, *current), folder.getChildFile ("scene-noise-range-ends.png"));
        window.setVisible (false);
    }

    ok &= writePng (makeSheet (colours), folder.getChildFile ("face-contact-sheet.png"));
    std::fflush (stdout);
    return ok ? 0 : 1;
}
