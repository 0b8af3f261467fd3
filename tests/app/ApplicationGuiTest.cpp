/*
 * Drives the whole application through its real windows, with a temporary settings folder for each
 * test so that every test begins with no stored settings. Each test starts the application and
 * checks window places, choices and the document. It then calls prepareToQuit, which is where the
 * settings file gets written, and a later start in the same test reads that file back. Alerts
 * raised during a start or a quit are answered by ModalAnswer objects made before the call, so a
 * test can tell whether a question came up and which key answered it. storedValues flattens the
 * written file into key and value pairs for checking.
 */
#include "app/ContentComp.h"
#include "app/ContentLayout.h"
#include "app/ContentView.h"
#include "app/MainView.h"
#include "app/MenuView.h"
#include "app/QZT7200ControlApplication.h"
#include "AppGuiTestSupport.h"
#include "JuceTestPrinters.h"
#include "TestDocuments.h"
#include "TestEnums.h"

#include <gtest/gtest.h>
#include <cstring>

namespace
{
using R = juce::Rectangle<int>;

using TestDocuments::sameBytes;
// The document a reset produces; current and last-sent documents are compared to it byte for byte
// to show that nothing stored was loaded.
inline std::unique_ptr<DeviceSettings> factoryDocument() { return TestDocuments::resetDocument(); }

// The primary display's usable area; the centred and full-screen window places are measured
// against it.
R workArea()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
}

// Where the effect browser sits at start: 177 by 467, its right edge on the main window's right
// edge and centred vertically. For a main window at (0, 0, 1024, 738) that is (847, 135, 177,
// 467), since (738 - 467) / 2 = 135 in integer division.
R browserAtRightEdgeOf (const R& main)
{
    return { main.getRight() - 177, main.getY() + (main.getHeight() - 467) / 2, 177, 467 };
}

// The config member exists before any application is made, so every start in a test reads and
// writes the same empty temporary folder, which is removed after the test's applications are gone.
struct ApplicationGuiTest : ::testing::Test
{
    TemporaryConfigHome config;

    // Initialises with no command line, then pumps the message loop for 50 ms so windows get their
    // peers and pending work runs before the checks.
    std::unique_ptr<QZT7200ControlApplication> start()
    {
        auto app = std::make_unique<QZT7200ControlApplication>();
        app->initialise ({});
        pumpMessages (50);
        return app;
    }

    /** The settings file's keys in file order, and their values as the file holds them. */
    juce::StringPairArray storedValues() const
    {
        juce::StringPairArray values;
        // A missing or unparsable file gives an empty array instead of a failure.
        if (auto xml = juce::XmlDocument::parse (config.settingsFile()))
        {
            // StringPairArray::set appends new keys, so the result keeps the file's key order,
            // which the writing-order check relies on.
            for (auto* e : xml->getChildWithTagNameIterator ("VALUE"))
            {
                // A value held as a nested element, a stored document, is reduced to its tag name
                // and version attribute; plain values come from the val attribute.
                auto* child = e->getFirstChildElement();
                values.set (e->getStringAttribute ("name"),
                            child != nullptr ? child->getTagName() + " " + child->getStringAttribute ("version")
                                             : e->getStringAttribute ("val"));
            }
        }
        return values;
    }
};
} // namespace

TEST_F (ApplicationGuiTest, FirstStartShowsTheCentredWindowAndKeepsTheBrowserHiddenAtItsRightEdge)
{
    auto app = start();
    auto& window = app->getMainWindow();
    auto& browser = window.getEffectBrowser();

    // The global theApplication must point at the instance just started.
    EXPECT_EQ (theApplication, app.get());
    EXPECT_TRUE (window.isShowing());
    EXPECT_EQ (window.getName(), "tessalin 2.1.0");
    EXPECT_EQ (window.getBounds(), ContentLayout::centredMainWindow (workArea()));
    EXPECT_EQ (window.getBounds().getWidth(), 1024);
    EXPECT_EQ (window.getBounds().getHeight(), 738);
    // The title bar is drawn by the program at 23 pixels; full screen makes it 26, as the restore
    // test checks.
    EXPECT_FALSE (window.isUsingNativeTitleBar());
    EXPECT_EQ (window.getTitleBarHeight(), 23);

    EXPECT_TRUE (browser.isOnDesktop());
    EXPECT_FALSE (browser.isVisible());
    EXPECT_EQ (browser.getBounds(), browserAtRightEdgeOf (window.getBounds()));
    EXPECT_EQ (browser.getName(), "Effect Browser");
    // The browser is its own desktop window that stays off the taskbar.
    EXPECT_EQ (browser.getPeer()->getStyleFlags() & juce::ComponentPeer::windowAppearsOnTaskbar, 0);
    EXPECT_FALSE (window.getSamplerWindow().isVisible());

    EXPECT_EQ (window.getLanguage(), UiLanguage::english);
    EXPECT_EQ (window.getBodyColor(), BodyColor::black);
    EXPECT_EQ (window.getBodyColorMode(), BodyColorMode::followUnit);
    EXPECT_FALSE (window.getMenuButtons().isDeviceConnected());
    EXPECT_FALSE (window.hasUnsavedChanges());

    // Without stored settings both the edited document and the one counted as last sent equal the
    // reset document.
    const auto factory = factoryDocument();
    EXPECT_TRUE (sameBytes (app->getCurrentDocument(), *factory));
    EXPECT_TRUE (sameBytes (app->getLastSentDocument(), *factory));

    // The views of a 1024 x 738 window; title and menu bar take the window's first 51 pixels.
    EXPECT_EQ (window.getMainView()->getScreenY() - window.getScreenY(), 51);
    EXPECT_EQ (window.getMenuView()->getBounds(), R (0, 0, 1024, 115));
    EXPECT_EQ (window.getContentView()->getBounds(), R (0, 115, 1015, 566));
    EXPECT_EQ (window.getContentComp()->getBounds().withZeroOrigin(), R (0, 0, 995, 548));
    EXPECT_EQ (window.getBody().getBounds(), R (42, -18, 1024, 738));
    EXPECT_EQ (window.getMenuButtons().getBounds(), R (154, 10, 716, 104));
    EXPECT_EQ (window.getLineBrowser().getBounds(), R (160, 87, 703, 29));

    // Nothing is written before the program quits.
    EXPECT_EQ (app->getSettingsStore()->getFile(), config.settingsFile());
    EXPECT_FALSE (config.settingsFile().exists());
}

TEST_F (ApplicationGuiTest, QuitWritesEveryKeyInOrderAndWindowStatesEvenWhenTheyAreNotRestored)
{
    juce::String mainState;
    {
        auto app = start();
        auto& window = app->getMainWindow();

        // Starting from the window's own settings means only the choices changed below differ from
        // what would be stored anyway.
        auto choices = window.getSettingsToStore();
        choices.restoreWindows = false;
        choices.effectBrowserAtStartup = true;
        choices.language = UiLanguage::dutch;
        // A non-ASCII path checks that the settings file keeps UTF-8 text intact.
        choices.lastFilePath = juce::String::fromUTF8 ("/home/dj/\xc3\x9c" "ber.RSD");
        window.takeStoredSettings (choices);
        // applyBodyColorMode carries the mode into the body colour, which is stored separately as
        // bodyColor.
        window.setBodyColorMode (BodyColorMode::white);
        window.applyBodyColorMode();

        window.setBounds (60, 50, 900, 700);
        window.getEffectBrowser().setTopLeftPosition (1000, 100);
        // Captured after the move so the stored string can be compared exactly; it starts with x,
        // y, width and height.
        mainState = window.getWindowStateAsString();

        // Nothing is unsaved, so quitting must raise no question.
        ModalAnswer noQuestion (juce::KeyPress::escapeKey);
        ASSERT_TRUE (app->prepareToQuit());
        EXPECT_FALSE (noQuestion.wasAsked());
    }

    const auto stored = storedValues();
    // Every key must appear in the store's writing order, including keys this test never changed.
    EXPECT_EQ (stored.getAllKeys(), SettingsStore::keysInWritingOrder());
    EXPECT_EQ (stored["lastMainWindowPos"], mainState);
    EXPECT_TRUE (stored["lastMainWindowPos"].startsWith ("60 50 900 700"));
    EXPECT_TRUE (stored["lastEffectBrowserPos"].startsWith ("1000 100 177 467"));
    EXPECT_EQ (stored["isRestoreWindowsSize"], "0");
    EXPECT_EQ (stored["isOnEffectBrowserAtStartup"], "1");
    // Choices are stored as numbers, so these checks pin the encodings as well as the values.
    EXPECT_EQ (stored["messageLanguage"], "5");
    EXPECT_EQ (stored["bodyColor"], "1");
    EXPECT_EQ (stored["bodyColorMode"], "2");
    EXPECT_EQ (stored["lastFilePath"], juce::String::fromUTF8 ("/home/dj/\xc3\x9c" "ber.RSD"));
    // The document is stored twice, under two version attributes of the same root element.
    EXPECT_EQ (stored["currentSettings"], "QZT-7200 1.0");
    EXPECT_EQ (stored["currentSettings2"], "QZT-7200 1.1");

    // The next start ignores the stored places, shows the browser at the main window's edge and
    // takes the stored choices.
    auto app = start();
    auto& window = app->getMainWindow();
    EXPECT_EQ (window.getBounds(), ContentLayout::centredMainWindow (workArea()));
    // The browser shows because the choice to open it at start was stored; its place is recomputed
    // because restoring windows was off.
    EXPECT_TRUE (window.getEffectBrowser().isVisible());
    EXPECT_EQ (window.getEffectBrowser().getBounds(), browserAtRightEdgeOf (window.getBounds()));
    EXPECT_EQ (window.getLanguage(), UiLanguage::dutch);
    EXPECT_EQ (window.getBodyColorMode(), BodyColorMode::white);
    EXPECT_EQ (window.getBodyColor(), BodyColor::white);
    EXPECT_EQ (window.getBody().getBodyColorIndex(), BodyColor::white);
}

TEST_F (ApplicationGuiTest, RestoresWindowPlacesAndFullScreen)
{
    {
        auto app = start();
        auto& window = app->getMainWindow();
        window.setBounds (60, 50, 900, 700);
        window.getEffectBrowser().setBounds (1000, 100, 300, 300);     // forced back to its size at start
        ASSERT_TRUE (app->prepareToQuit());
    }
    {
        auto app = start();
        auto& window = app->getMainWindow();
        EXPECT_EQ (window.getBounds(), R (60, 50, 900, 700));
        // Only the browser's position was kept; its size is back to 177 by 467, and it stays
        // hidden because opening at start is off by default.
        EXPECT_EQ (window.getEffectBrowser().getBounds(), R (1000, 100, 177, 467));
        EXPECT_FALSE (window.getEffectBrowser().isVisible());

        // Full screen uses a 26-pixel title bar, and that state is stored on quit and brought back
        // on the next start.
        window.maximiseButtonPressed();
        EXPECT_TRUE (window.isFullScreen());
        EXPECT_EQ (window.getTitleBarHeight(), 26);
        ASSERT_TRUE (app->prepareToQuit());
    }

    auto app = start();
    auto& window = app->getMainWindow();
    EXPECT_TRUE (window.isFullScreen());
    EXPECT_EQ (window.getTitleBarHeight(), 26);
    EXPECT_EQ (window.getBounds(), workArea());

    // Leaving full screen returns to the bounds stored from before it, not to the centred place.
    window.maximiseButtonPressed();
    EXPECT_FALSE (window.isFullScreen());
    EXPECT_EQ (window.getTitleBarHeight(), 23);
    EXPECT_EQ (window.getBounds(), R (60, 50, 900, 700));
}

TEST_F (ApplicationGuiTest, ADamagedSettingsFileIsSetAsideAndTheProgramStartsWithDefaults)
{
    // Well-formed XML whose stored document has stray text before IsolateFx, so the file parses
    // but the document is rejected; its messageLanguage must not be applied either, as the English
    // language below shows.
    const juce::String damaged ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES><VALUE name=\"currentSettings\">"
                                "<QZT-7200 version=\"1.0\">x<IsolateFx><Lock>1</Lock></IsolateFx></QZT-7200></VALUE>"
                                "<VALUE name=\"messageLanguage\" val=\"3\"/></PROPERTIES>\n");
    config.settingsFile().getParentDirectory().createDirectory();
    ASSERT_TRUE (config.settingsFile().replaceWithText (damaged, false, false, "\n"));

    {
        auto app = start();
        auto& window = app->getMainWindow();
        EXPECT_TRUE (window.isShowing());
        EXPECT_EQ (window.getBounds(), ContentLayout::centredMainWindow (workArea()));
        EXPECT_EQ (window.getLanguage(), UiLanguage::english);
        EXPECT_TRUE (sameBytes (app->getCurrentDocument(), *factoryDocument()));

        // The damaged file is kept beside the settings file under a .damaged name, with its text
        // unchanged.
        const auto setAside = config.settingsFile().getSiblingFile ("tessalin.settings.damaged");
        EXPECT_EQ (setAside.loadFileAsString(), damaged);
        ASSERT_TRUE (app->prepareToQuit());
    }

    // After quit the new file can be read, and it holds the 17 keys that are written.
    EXPECT_TRUE (SettingsStore::isSafeToRead (config.settingsFile()));
    EXPECT_EQ (storedValues().size(), 17);
}

TEST_F (ApplicationGuiTest, TheLastDocumentComesBackWithItsSamples)
{
    // Non-ASCII letters and a space in the sample path check that the path survives storing.
    const auto sample = config.getFolder().getChildFile (juce::String::fromUTF8 ("Samples/\xce\xb2\xce\xb5\xce\xb1\xcf\x84 01.wav"));
    sample.getParentDirectory().createDirectory();
    // The file only has to exist; its content is not audio.
    ASSERT_TRUE (sample.replaceWithText ("RIFF"));

    auto document = factoryDocument();
    document->isolateLock = 1;
    setSlotPath (samplerSlot (*document, 2), sample.getFullPathName());
    samplerSlot (*document, 2).gainIndex = 140;
    {
        SettingsStore store (config.settingsFile());
        // The store lives only inside this block and is gone before the application opens the same
        // file.
        ASSERT_TRUE (store.write (StoredSettings(), *document));
    }

    {
        // A sample that exists must raise no alert at start.
        ModalAnswer noAlert (juce::KeyPress::returnKey);
        auto app = start();
        EXPECT_FALSE (noAlert.wasAsked());
        EXPECT_EQ (app->getCurrentDocument().isolateLock, 1);
        EXPECT_EQ (getSlotPath (samplerSlot (app->getCurrentDocument(), 2)), sample.getFullPathName());
        EXPECT_EQ (samplerSlot (app->getCurrentDocument(), 2).gainIndex, 140);
        // The restored document also counts as sent, so nothing shows as changed.
        EXPECT_TRUE (sameBytes (app->getLastSentDocument(), app->getCurrentDocument()));
        ASSERT_TRUE (app->prepareToQuit());
    }

    // A sample gone missing is reported once; its slot and the rest of the document stay.
    ASSERT_TRUE (sample.deleteFile());
    {
        ModalAnswer alert (juce::KeyPress::returnKey);
        auto app = start();
        // Return dismisses the missing-sample alert so that the start can finish.
        EXPECT_TRUE (alert.wasAsked());
        EXPECT_EQ (app->getCurrentDocument().isolateLock, 1);
        EXPECT_EQ (getSlotPath (samplerSlot (app->getCurrentDocument(), 2)), sample.getFullPathName());
        EXPECT_EQ (samplerSlot (app->getCurrentDocument(), 2).gainIndex, 140);
        EXPECT_TRUE (sameBytes (app->getLastSentDocument(), app->getCurrentDocument()));
    }

    // With "recall the last settings" off the program starts at the factory defaults.
    StoredSettings noRecall;
    // Only restoreDocument is cleared; the document written with it still holds the changes, which
    // the next start must ignore.
    noRecall.restoreDocument = false;
    {
        SettingsStore store (config.settingsFile());
        ASSERT_TRUE (store.write (noRecall, *document));
    }
    auto app = start();
    EXPECT_TRUE (sameBytes (app->getCurrentDocument(), *factoryDocument()));
    EXPECT_TRUE (sameBytes (app->getLastSentDocument(), *factoryDocument()));
}

TEST_F (ApplicationGuiTest, QuitAsksWhileAnythingIsUnsaved)
{
    auto app = start();
    auto& window = app->getMainWindow();

    // A modified sampler on its own makes quit ask.
    window.setSamplerModified (true);
    {
        // Escape cancels: quit reports false and no settings file is written.
        ModalAnswer cancel (juce::KeyPress::escapeKey);
        EXPECT_FALSE (app->prepareToQuit());
        EXPECT_TRUE (cancel.wasAsked());
        EXPECT_FALSE (config.settingsFile().exists());
    }
    {
        // Return confirms: quit goes on and writes the settings file.
        ModalAnswer ok (juce::KeyPress::returnKey);
        EXPECT_TRUE (app->prepareToQuit());
        EXPECT_TRUE (ok.wasAsked());
        EXPECT_TRUE (config.settingsFile().exists());
    }

    window.setSamplerModified (false);
    // The document flag on its own raises the same question.
    window.setDocumentModified (true);
    {
        ModalAnswer cancel (juce::KeyPress::escapeKey);
        EXPECT_FALSE (app->prepareToQuit());
        EXPECT_TRUE (cancel.wasAsked());
    }
}
