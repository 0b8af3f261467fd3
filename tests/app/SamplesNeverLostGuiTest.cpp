// A DJ's samples are never lost, on the real road: the main window's own Save, Load, Export and
// Import, the sampler's preparation behind its progress window, real WAV files whose sources are
// moved away between steps, a folder standing for the card, and the settings file across restarts.

#include "AppGuiTestSupport.h"
#include "JuceTestPrinters.h"
#include "app/CommandTable.h"
#include "app/MessageTexts.h"
#include "app/QZT7200ControlApplication.h"
#include "core/DocumentXml.h"
#include "sampler/SampleComponent.h"

#include <gtest/gtest.h>
#include <map>

namespace
{
using State = SamplerTemporaryFiles::SlotState;

juce::String said (UserMessage message) { return messageText (message)[UiLanguage::english]; }

/** The user at the screen: notes every message, answers every alert with OK and, once told to,
    presses Cancel on the sampler's progress window as soon as it shows. */
struct User : private juce::Timer
{
    User() { startTimer (5); }

    juce::StringArray messages;
    bool cancelPreparation = false, cancelled = false;

    void timerCallback() override
    {
        auto* modal = juce::ModalComponentManager::getInstance()->getModalComponent (0);

        if (auto* alert = dynamic_cast<CustomAlertWindow*> (modal); alert != nullptr && ! alert->isFinished())
        {
            if (alert->getKind() != AlertKind::question)
                messages.add (alert->getMessage());
            alert->finish (0);
        }
        else if (auto* progress = dynamic_cast<juce::AlertWindow*> (modal); progress != nullptr && cancelPreparation
                 && progress->isShowing() && progress->getName() == "Create Temporary file...")
        {
            progress->triggerButtonClick ("Cancel");
            cancelPreparation = false;
            cancelled = true;
        }
    }
};

struct Choosers : FileChoosers
{
    juce::File answer;
    juce::File chooseFileToOpen (const juce::String&, const juce::File&, const juce::String&) override { return answer; }
    juce::File chooseFileToSave (const juce::String&, const juce::File&, const juce::String&) override { return answer; }
};

struct FailingFlush : SystemCardVolume
{
    bool flush (const juce::File& folder) override { SystemCardVolume::flush (folder); return false; }
};

juce::MemoryBlock bytesOf (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    return data;
}

/** Every file and folder under root (hidden ones too) with its bytes. */
std::map<juce::String, juce::MemoryBlock> everythingUnder (const juce::File& root)
{
    std::map<juce::String, juce::MemoryBlock> found;
    for (const auto& entry : juce::RangedDirectoryIterator (root, true, "*", juce::File::findFilesAndDirectories))
        found[entry.getFile().getRelativePathFrom (root)] = bytesOf (entry.getFile());
    return found;
}

float peakOf (const juce::File& wav)
{
    std::unique_ptr<juce::AudioFormatReader> reader (juce::WavAudioFormat().createReaderFor (wav.createInputStream().release(), true));
    juce::Range<float> level;
    if (reader != nullptr)
        reader->readMaxLevels (0, reader->lengthInSamples, &level, 1);
    return juce::jmax (-level.getStart(), level.getEnd());
}

juce::File besideOf (const juce::File& document, int slot)
{
    return DocumentFiles::sampleFolderFor (document).getChildFile (DocumentFiles::sampleFileName (slot / 4 + 1, slot % 4 + 1));
}

struct SamplesNeverLostGuiTest : ::testing::Test
{
    TemporaryConfigHome config;
    juce::File work = config.getFolder().getChildFile ("work"), away = config.getFolder().getChildFile ("away");
    juce::File card = config.getFolder().getChildFile ("CARD");
    std::unique_ptr<DeviceSettings> current = createDeviceSettings(), lastSent = createDeviceSettings();
    PointerState pointer;
    std::unique_ptr<MainWindow> window;
    Choosers* choosers = nullptr;
    User user;

    void SetUp() override
    {
        for (const auto& folder : { work, away, card })
            ASSERT_TRUE (folder.createDirectory());
    }

    void TearDown() override { window.reset(); }

    void openWindow()
    {
        window = std::make_unique<MainWindow> (*current, *lastSent, pointer);
        auto scripted = std::make_unique<Choosers>();
        choosers = scripted.get();
        window->setFileChoosers (std::move (scripted));
        useCard (*window);
        window->setBounds (40, 30, 1024, 738);
        window->setVisible (true);
        pumpMessages (30);
    }

    /** The Export and Import panels chose the card folder, effect parameters and sample data ticked. */
    void useCard (MainWindow& w)
    {
        w.setCardDriveLister ([this] { return std::vector<CardDrive> { { card, "CARD" } }; });
        for (auto kind : { PanelKind::exportPanel, PanelKind::importPanel })
            w.takePanelValues (kind, { true, true, false, -1, -1, card });
    }

    /** A source of its own in a slot, at a gain. */
    juce::File fill (DeviceSettings& document, int slot, float level, int gainIndex = 128, double rate = 48000.0,
                     double seconds = 0.5)
    {
        const auto file = writeSampleSource (work.getChildFile ("source" + juce::String (slot) + ".wav"), level, rate, seconds);
        setSlotPath (samplerSlot (document, slot), file.getFullPathName());
        samplerSlot (document, slot).gainIndex = gainIndex;
        return file;
    }

    /** What the user was told while something ran, one message a line. */
    juce::String messagesOf (const std::function<void()>& action)
    {
        user.messages.clear();
        action();
        return user.messages.joinIntoString ("\n");
    }

    juce::String command (juce::CommandID id, const juce::File& file)
    {
        choosers->answer = file;
        return messagesOf ([&] { window->performCommand (id); });
    }

    juce::String exportToCard()     { return messagesOf ([this] { window->exportToCard(); }); }
    juce::File cardFile (int slot) const { return CardTransfer::sampleFileFor (card, slot / 4 + 1, slot % 4 + 1); }
};
} // namespace

TEST_F (SamplesNeverLostGuiTest, LoadAndSaveCyclesWithoutTheSourcesLeaveEveryCopyBesideTheDocumentBitIdentical)
{
    openWindow();
    const int slots[] = { 0, 5, 10 };
    fill (*current, 0, 0.5f, 98);                   // -2 dB
    fill (*current, 5, 0.6f, 128, 44100.0);         // 0 dB, resampled
    fill (*current, 10, 0.9f, 255);                 // +9 dB, clipping
    const auto document = work.getChildFile ("gig.RSD"), elsewhere = away.getChildFile ("copy.RSD");
    ASSERT_EQ (command (CommandTable::save, document), said (UserMessage::savingCompleted));

    std::map<int, juce::MemoryBlock> saved;
    for (int slot : slots)
        saved[slot] = bytesOf (besideOf (document, slot));

    for (const auto& file : work.findChildFiles (juce::File::findFiles, false, "*.wav"))
        ASSERT_TRUE (file.moveFileTo (away.getChildFile (file.getFileName())));

    // Loading takes each copy beside the document as it is; saving, at the same place or elsewhere,
    // leaves every copy as it was, and the slot plays the copy's own level.
    for (const auto& [from, to] : { std::pair (document, document), std::pair (document, document),
                                    std::pair (document, elsewhere), std::pair (elsewhere, elsewhere) })
    {
        EXPECT_EQ (command (CommandTable::load, from), said (UserMessage::loadingCompleted));
        EXPECT_EQ (command (CommandTable::save, to), said (UserMessage::savingCompleted));

        for (int slot : slots)
        {
            EXPECT_EQ (samplerSlot (*current, slot).gainIndex, 128) << slot;
            EXPECT_EQ (peakOf (window->temporaryFileForSlot (slot)), peakOf (besideOf (document, slot))) << slot;
            EXPECT_TRUE (bytesOf (besideOf (to, slot)) == saved[slot]) << to.getFileName() << " slot " << slot;
        }
    }

    // The copy a slot plays is never rebuilt over itself: a gain edit stays in the document.
    EXPECT_EQ (command (CommandTable::load, document), said (UserMessage::loadingCompleted));
    samplerSlot (*current, 0).gainIndex = 60;
    window->commitSettingsChange();
    EXPECT_EQ (command (CommandTable::save, document), said (UserMessage::savingCompleted));
    EXPECT_TRUE (bytesOf (besideOf (document, 0)) == saved[0]);
}

TEST_F (SamplesNeverLostGuiTest, AMovedSourceKeepsItsSlotAndItsSavedCopyAndComesBackByItself)
{
    openWindow();
    const auto loop = fill (*current, 4, 0.4f, 100), moved = away.getChildFile ("loop.wav");
    const auto document = work.getChildFile ("set.RSD");
    ASSERT_EQ (command (CommandTable::save, document), said (UserMessage::savingCompleted));
    const auto copy = bytesOf (besideOf (document, 4));

    // The source goes; an unrelated edit, then Save: the document still names the sample, its copy
    // stays as it was, and the user is told. Nor does OK in the slot editor drop the slot.
    ASSERT_TRUE (loop.moveFileTo (moved));
    current->isolateLock = 1;
    window->commitSettingsChange();
    window->setSamplerModified (true);
    EXPECT_EQ (command (CommandTable::save, document), said (UserMessage::sampleCopiesKept));
    EXPECT_TRUE (bytesOf (besideOf (document, 4)) == copy);
    EXPECT_TRUE (document.loadFileAsString().contains (loop.getFullPathName()));
    EXPECT_FALSE (window->isDocumentModified());
    EXPECT_TRUE (window->isSamplerModified()) << "its sample is not saved yet";

    auto& sampler = window->getSamplerWindow();
    EXPECT_EQ (sampler.getTemporaryFileState (4), State::notReady);
    ASSERT_TRUE (sampler.openSampleEditor (4));
    sampler.buttonClicked (&sampler.getEditor()->getOkButton());
    EXPECT_EQ (getSlotPath (samplerSlot (*current, 4)), loop.getFullPathName());
    EXPECT_EQ (samplerSlot (*current, 4).gainIndex, 100);

    // Back where it was: the next rebuild finds it, and Save is whole again.
    ASSERT_TRUE (moved.moveFileTo (loop));
    EXPECT_EQ (command (CommandTable::save, document), said (UserMessage::savingCompleted));
    EXPECT_EQ (sampler.getTemporaryFileState (4), State::ready);
    EXPECT_TRUE (besideOf (document, 4).hasIdenticalContentTo (sampler.getTemporaryFile (4)));
    EXPECT_FALSE (window->isSamplerModified());
}

TEST_F (SamplesNeverLostGuiTest, AnExportSaysCompletedOnlyWhenTheCardHoldsAllOfItAndACancelWritesNothing)
{
    openWindow();
    const auto kick = fill (*current, 0, 0.7f, 110), moved = away.getChildFile ("kick.wav");
    EXPECT_EQ (exportToCard(), said (UserMessage::exportingCompleted));
    const auto onCard = bytesOf (cardFile (0));

    // The source moved away: the card's copy stays, the slot still names it, and the export says so.
    ASSERT_TRUE (kick.moveFileTo (moved));
    window->setSamplerModified (true);
    EXPECT_EQ (exportToCard(), said (UserMessage::sampleCopiesKept));
    EXPECT_TRUE (bytesOf (cardFile (0)) == onCard);
    EXPECT_EQ (getSlotPath (samplerSlot (*current, 0)), kick.getFullPathName());
    EXPECT_TRUE (window->isSamplerModified());

    // Back again, but the card cannot be flushed: what was written may not be on it.
    ASSERT_TRUE (moved.moveFileTo (kick));
    window->setCardVolume (std::make_unique<FailingFlush>());
    EXPECT_EQ (exportToCard(), said (UserMessage::noCardLoaded));
    EXPECT_TRUE (window->isSamplerModified());

    // Cancel on the sampler's preparation, long samples built one at a time: the card stays as it was.
    window->setCardVolume (std::make_unique<SystemCardVolume>());
    const auto before = everythingUnder (card);
    for (int slot = 0; slot < numUnitSlots; ++slot)
        fill (*current, slot, 0.3f, 60 + slot, 96000.0, 16.0);
    window->getSamplerWindow().getTemporaryFiles().setMaxThreads (1);
    user.cancelPreparation = true;
    EXPECT_EQ (exportToCard(), "");
    ASSERT_TRUE (user.cancelled);
    EXPECT_EQ (window->getSamplerWindow().getTemporaryFileState (15), State::notReady) << "Cancel came too late";
    EXPECT_TRUE (everythingUnder (card) == before) << "nothing written, not even the document";
}

TEST_F (SamplesNeverLostGuiTest, ImportedSamplesComeBackWithTheCardAcrossRestarts)
{
    const auto start = [this] (const juce::String& messages)
    {
        user.messages.clear();
        auto app = std::make_unique<QZT7200ControlApplication>();
        app->initialise ({});
        pumpMessages (50);
        EXPECT_EQ (user.messages.joinIntoString ("\n"), messages);
        useCard (app->getMainWindow());
        return app;
    };

    const auto slotsNameTheCard = [this] (QZT7200ControlApplication& app, State state)
    {
        app.getMainWindow().prepareSamplerFiles();
        for (int slot : { 0, 6 })
        {
            EXPECT_EQ (getSlotPath (samplerSlot (app.getCurrentDocument(), slot)), cardFile (slot).getFullPathName());
            EXPECT_EQ (app.getMainWindow().getSamplerWindow().getTemporaryFileState (slot), state) << slot;
        }
    };

    // A card made from two sources and imported back: the slots play the card's files.
    {
        auto app = start ("");
        fill (app->getCurrentDocument(), 0, 0.5f);
        fill (app->getCurrentDocument(), 6, 0.6f, 128, 44100.0);
        EXPECT_EQ (messagesOf ([&] { app->getMainWindow().exportToCard(); }), said (UserMessage::exportingCompleted));
        EXPECT_EQ (messagesOf ([&] { app->getMainWindow().importFromCard(); }), said (UserMessage::importingCompleted));
        slotsNameTheCard (*app, State::ready);
        ASSERT_TRUE (app->prepareToQuit());
    }

    // The card pulled: the start says samples are missing, and the slots wait for it.
    const auto pulled = config.getFolder().getChildFile ("pulled");
    ASSERT_TRUE (card.moveFileTo (pulled));
    {
        auto app = start (said (UserMessage::someSamplesFailed));
        slotsNameTheCard (*app, State::notReady);
        ASSERT_TRUE (app->prepareToQuit());
    }

    // The card back: the slots are ready again, playing exactly the card's files.
    ASSERT_TRUE (pulled.moveFileTo (card));
    auto app = start ("");
    slotsNameTheCard (*app, State::ready);
    for (int slot : { 0, 6 })
        EXPECT_TRUE (app->getMainWindow().getSamplerWindow().getTemporaryFile (slot).hasIdenticalContentTo (cardFile (slot)));
}

TEST_F (SamplesNeverLostGuiTest, AnExportOverTheCardsOwnFilesLeavesEverySoundAsItWasAcrossExportsAndUndo)
{
    // Card A, made from three sources and imported back: the slots read the card's own files.
    openWindow();
    for (int slot : { 0, 1, 2 })
        fill (*current, slot, 0.5f + 0.1f * (float) slot);
    ASSERT_EQ (exportToCard(), said (UserMessage::exportingCompleted));
    ASSERT_EQ (messagesOf ([this] { window->importFromCard(); }), said (UserMessage::importingCompleted));
    ASSERT_EQ (getSlotPath (samplerSlot (*current, 0)), cardFile (0).getFullPathName());
    const auto trimmedLength = samplerSlot (*current, 1).length - 4800;

    // As the user edits: slot 1's START 100 ms on, slot 0's sound copied into slot 2 (a Ctrl-drop of
    // its tile), slot 0 at -2 dB in its editor, then an effect edit (whose undo entries share the
    // slots of the one before).
    auto& sampler = window->getSamplerWindow();
    ASSERT_TRUE (sampler.openSampleEditor (1));
    for (int step = 0; step < 10; ++step)
        sampler.getEditor()->buttonClicked (&sampler.getEditor()->getStartPlusButton());
    sampler.buttonClicked (&sampler.getEditor()->getOkButton());
    sampler.dropTile (0, 2, true);
    ASSERT_TRUE (sampler.openSampleEditor (0));
    sampler.getEditor()->getGainKnob().setValue (98.0, juce::sendNotificationSync);
    sampler.buttonClicked (&sampler.getEditor()->getOkButton());
    current->isolateLock = 1;
    ASSERT_TRUE (window->commitSettingsChange());
    const auto undoEntries = window->getUndoHistory().getNumEntries();

    // Written back to the same card, each slot reads its own new file, whole and at 0 dB, without an
    // edit to undo: slot 0 carries -2 dB once (a = m + 98 (1 - m) / 128, m = 10^-0.9), slot 1 its
    // trim, slot 2 slot 0's sound from before the gain.
    ASSERT_EQ (exportToCard(), said (UserMessage::exportingCompleted));
    const float heard[] = { 0.5f * (0.12589f + 98.0f * (1.0f - 0.12589f) / 128.0f), 0.6f, 0.5f };
    EXPECT_EQ (window->getUndoHistory().getNumEntries(), undoEntries);
    EXPECT_FALSE (window->isDocumentModified());
    EXPECT_FALSE (samplerSlotsDiffer (*current, *lastSent)) << "the next edit would carry the old records";
    EXPECT_EQ (samplerSlot (*current, 1).length, trimmedLength);

    std::map<int, juce::MemoryBlock> written;
    for (int slot : { 0, 1, 2 })
    {
        const auto& record = samplerSlot (*current, slot);
        EXPECT_EQ (getSlotPath (record), cardFile (slot).getFullPathName()) << slot;
        EXPECT_TRUE (record.start == 0 && record.end == record.length && record.gainIndex == 128) << slot;
        written[slot] = bytesOf (cardFile (slot));
    }

    // Then, each followed by a rebuild and an export: undo of the effect edit and of the gain edit and
    // redo of both; the two undos; the two redos; nothing. Every card file stays byte for byte as
    // the first export wrote it, and every slot plays the level it had after that export.
    const auto undoTwice = [this] { window->undo(); window->undo(); };
    const auto redoTwice = [this] { window->redo(); window->redo(); };

    for (const auto& step : std::vector<std::function<void()>> { [&] { undoTwice(); redoTwice(); }, undoTwice, redoTwice, [] {} })
    {
        step();
        window->prepareSamplerFiles();
        ASSERT_EQ (exportToCard(), said (UserMessage::exportingCompleted));

        for (int slot : { 0, 1, 2 })
        {
            EXPECT_TRUE (bytesOf (cardFile (slot)) == written[slot]) << "slot " << slot;
            EXPECT_NEAR (peakOf (sampler.getTemporaryFile (slot)), heard[slot], 1.0e-3f) << "slot " << slot;
        }
    }
}
