/*
 * Tests the card export and import commands against a simulated unit reached through a real
 * MidiThread, with a fake window that records each alert, sampler step and transfer title in
 * order. The fixture starts from random current parameters and a reset last-sent document, shares
 * both with an EditController, and keeps a temporary folder that holds a fake card drive and the
 * sampler's prepared files. Each test calls exportWith or importWith, which clear the recorded
 * steps first, then checks the returned outcome, the step list, the settings and sampler modified
 * flags, and the files on the card. Free space, mounted drives and cancelling are set through the
 * fake window's fields before a run.
 */
#include "app/CardCommands.h"
#include "app/MessageTexts.h"
#include "core/DocumentXml.h"
#include "core/MidiThread.h"
#include "core/SysExFrame.h"
#include "sampler/files/WavAudioFormatWriterQzt.h"
#include "JuceTestPrinters.h"
#include "LinkTestHost.h"
#include "SimulatedUnit.h"
#include "TestDocuments.h"

#include <gtest/gtest.h>

using namespace TestDocuments;

namespace
{
// A card volume with settable free space, 2^40 bytes by default so space runs out only when a test
// lowers it; flushing always succeeds.
struct FakeVolume : CardVolume
{
    std::optional<int64_t> free = int64_t (1) << 40;

    std::optional<int64_t> freeBytes (const juce::File&) override { return free; }
    bool flush (const juce::File&) override { return true; }
};

/** The window as the card commands see it. It notes every step it is asked for, in order, and runs
    the transfer on the calling thread, as the progress window's worker would, with a user who
    presses Cancel when told to. */
struct FakeWindow : CardCommands::Host, EditControllerHost
{
    // Every alert, sampler step and transfer title in call order; tests compare the whole list.
    juce::StringArray steps;
    // Drives that count as mounted; a card path missing from this list is treated as pulled.
    std::vector<juce::File> mounted;
    // Prepared file for each slot index; a slot without an entry gets an empty File.
    std::map<int, juce::File> temporaryFiles;
    FakeVolume volume;
    // Returned by the cancel check handed to CardTransfer, so the transfer sees a cancel whenever
    // it asks.
    bool userCancels = false;

    void showAlert (UserMessage m, AlertKind k) override
    {
        // Alerts are recorded in English with the kind as prefix, so expected strings are built
        // from the same messageText table.
        steps.add ((k == AlertKind::warning ? "warning: " : "information: ") + messageText (m)[UiLanguage::english]);
    }

    bool isCardDriveMounted (const juce::File& f) override
    {
        return std::find (mounted.begin(), mounted.end(), f) != mounted.end();
    }

    bool prepareSamplerFiles() override     { steps.add ("prepare samples"); return true; }
    void refreshPanel() override            { steps.add ("refresh panel"); }
    void rebuildSamplerFiles() override     { steps.add ("rebuild samples"); }

    juce::File temporaryFileForSlot (int i) override
    {
        // count is checked first so that a missing index is not inserted into the map by
        // operator[].
        return temporaryFiles.count (i) != 0 ? temporaryFiles[i] : juce::File();
    }

    CardTransfer::Result runCardTransfer (const CardCommands::Job& job) override
    {
        // The job's title, "Exporting..." or "Importing...", marks where the transfer starts in
        // the step list.
        steps.add (job.title());
        // The transfer runs at once on this thread with the fake volume, so the outcome is known
        // when the command returns.
        CardTransfer transfer (job.cardRoot, job.options, volume, [this] { return userCancels; });
        return job.mode == MainProgressWindow::Mode::exportToCard ? transfer.exportToCard (job.document, job.preparedFiles)
                                                                  : transfer.importFromCard (job.document);
    }

    // Sync reads as off; the other two hooks do nothing.
    bool isSyncOn() override                            { return false; }
    void placeEffectBrowser() override                  {}
    void showVersion (const juce::String&) override     {}
};

// Expected step texts: the transfer titles, and the completion alerts as the fake window records
// them.
const juce::String exporting = "Exporting...", importing = "Importing...",
                   exported = "information: Exporting completed.", imported = "information: Importing completed.";

class CardCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The export talks to the simulated unit over this link, so it must be connected before
        // any test runs.
        link = std::make_unique<MidiThread> (linkHost, BodyColor::black, unit, MidiLinkTimings { 50, 60, 5 });
        ASSERT_TRUE (link->isConnected());
        // The controller sends through this link; TearDown detaches it before the link is
        // destroyed.
        editing.setLink (link.get());
        ASSERT_TRUE (card.createDirectory());
        // The card drive starts out mounted; tests clear this list to act as if the card was
        // pulled.
        window.mounted = { card };
    }

    void TearDown() override
    {
        // The controller drops the link before the thread goes, then the whole temporary folder,
        // card included, is removed.
        editing.setLink (nullptr);
        link.reset();
        holder.getFile().deleteRecursively();
    }

    // Built afresh for each call over the fixture's shared state, so the flags it clears are seen
    // by the test afterwards.
    CardCommands commands() { return { *current, editing, samplerModified, window }; }

    std::optional<CardTransfer::Outcome> exportWith (bool effects, bool samples)
    {
        window.steps.clear();
        // Frame records are cleared so that selector query counts belong to this export only.
        unit.clearRecords();
        return commands().exportToCard (card, { effects, samples });
    }

    std::optional<CardTransfer::Outcome> importWith (bool effects, bool samples)
    {
        window.steps.clear();
        return commands().importFromCard (card, { effects, samples });
    }

    // Sets both flags so a run shows which of them it clears.
    void markEverythingModified()       { editing.setSettingsModified (true); samplerModified = true; }

    /** A used slot whose sample the sampler has prepared as a file with that content. */
    void prepareSlot (int index, const juce::String& content)
    {
        // The slot gets a source path and a prepared file with the given text, so the copy on the
        // card can be checked by content.
        setSlotPath (samplerSlot (*current, index), "/music/sample" + juce::String (index) + ".wav");
        window.temporaryFiles[index] = holder.getFile().getChildFile ("prepared" + juce::String (index));
        window.temporaryFiles[index].replaceWithText (content);
    }

    // Slot index to card file, four slots per bank and both numbers counted from 1: index 5 gives
    // bank 5 / 4 + 1 = 2, slot 5 % 4 + 1 = 2.
    juce::File onCard (int index) const { return CardTransfer::sampleFileFor (card, index / 4 + 1, index % 4 + 1); }

    SimulatedUnit unit;
    LinkTestHost linkHost;
    std::unique_ptr<MidiThread> link;
    FakeWindow window;
    // Seeded, so the random current parameters are the same on every run.
    juce::Random random { 107 };
    std::unique_ptr<DeviceSettings> current = randomParameters (random);
    // The last-sent document starts as reset, unlike the random current one.
    std::unique_ptr<DeviceSettings> lastSent = resetDocument();
    // Declared after current, lastSent and window, so all three are built before the controller
    // that refers to them.
    EditController editing { *current, *lastSent, window };
    bool samplerModified = false;
    // The temporary file's path is used as a folder; the card root is the SDCARD folder inside it.
    juce::TemporaryFile holder { juce::String(), juce::TemporaryFile::useHiddenFile };
    juce::File card = holder.getFile().getChildFile ("SDCARD");
};
} // namespace

TEST_F (CardCommandsTest, AnExportSaysCompletedAndClearsTheFlagsOfWhatReachedTheCard)
{
    prepareSlot (0, "KICK");
    // A file in slot 2's place on the card with no prepared sample behind it; it must be gone
    // after the export.
    const auto stale = onCard (2);
    stale.getParentDirectory().createDirectory();
    stale.replaceWithText ("sample of a slot emptied since");

    markEverythingModified();
    EXPECT_EQ (exportWith (true, true), CardTransfer::Outcome::completed);
    EXPECT_EQ (window.steps, juce::StringArray ("prepare samples", exporting, exported));
    EXPECT_EQ (unit.countFrames (SysExCommand::selectorQuery), 1) << "the selector is asked before effect parameters go";
    EXPECT_FALSE (editing.isSettingsModified());
    EXPECT_FALSE (samplerModified);
    // The card document must match the text CardTransfer makes for the current parameters.
    EXPECT_EQ (CardTransfer::documentFileFor (card).loadFileAsString(), CardTransfer::cardDocumentText (*current));
    EXPECT_EQ (onCard (0).loadFileAsString(), "KICK");
    EXPECT_FALSE (stale.exists());

    // Each half clears its own flag only, and only it asks what it needs.
    markEverythingModified();
    EXPECT_EQ (exportWith (true, false), CardTransfer::Outcome::completed);
    EXPECT_EQ (window.steps, juce::StringArray (exporting, exported));
    EXPECT_FALSE (editing.isSettingsModified());
    EXPECT_TRUE (samplerModified);

    markEverythingModified();
    // Samples alone send no effect parameters, so the selector is not queried.
    EXPECT_EQ (exportWith (false, true), CardTransfer::Outcome::completed);
    EXPECT_EQ (window.steps, juce::StringArray ("prepare samples", exporting, exported));
    EXPECT_EQ (unit.countFrames (SysExCommand::selectorQuery), 0);
    EXPECT_TRUE (editing.isSettingsModified());
    EXPECT_FALSE (samplerModified);
}

TEST_F (CardCommandsTest, TheSelectorAtDefaultAndAFullBankWarnButTheExportGoesOn)
{
    // A selector at its default gives the first warning, before the samples are prepared.
    unit.setSelectorByte (MidiThread::selectorAtDefault);

    // Bank 2: 9 s and 8 s of sample.
    for (const auto& [index, seconds] : { std::pair (4, 9), std::pair (5, 8) })
    {
        prepareSlot (index, "sample");
        auto& slot = samplerSlot (*current, index);
        slot.sampleRate = 48000;
        // With start and end at 0 the whole length counts: 9 + 8 = 17 s, over the 16 s a bank may
        // hold.
        slot.length = seconds * 48000;
        slot.start = slot.end = 0;
    }
    ASSERT_TRUE (CardCommands::anyBankOverLimit (*current));

    EXPECT_EQ (exportWith (true, true), CardTransfer::Outcome::completed);
    // The bank note comes after the samples are prepared and before the transfer starts.
    EXPECT_EQ (window.steps, juce::StringArray ("warning: " + messageText (UserMessage::selectorAtDefault)[UiLanguage::english],
                                                "prepare samples",
                                                "information: " + messageText (UserMessage::bankOver16Seconds)[UiLanguage::english],
                                                exporting, exported));
    EXPECT_TRUE (onCard (5).existsAsFile());

    // No samples go: nothing is cut, so nothing is said about it.
    EXPECT_EQ (exportWith (true, false), CardTransfer::Outcome::completed);
    // Three steps: the selector warning, which still applies, then the transfer title and
    // completion.
    EXPECT_EQ (window.steps.size(), 3);
    EXPECT_EQ (window.steps[1], exporting);

    // The range counts, not the whole source: 9 s cut to 7 s fits.
    samplerSlot (*current, 4).end = 7 * 48000;
    // With the end at 7 s the bank holds 7 + 8 = 15 s, under the limit.
    EXPECT_FALSE (CardCommands::anyBankOverLimit (*current));
}

TEST_F (CardCommandsTest, AFailedExportWarnsAndKeepsTheFlagsOfWhatDidNotGo)
{
    // No room: nothing is written.
    window.volume.free = CardTransfer::clusterBytes;
    prepareSlot (0, "KICK");
    markEverythingModified();
    EXPECT_EQ (exportWith (true, true), CardTransfer::Outcome::failed);
    EXPECT_EQ (window.steps, juce::StringArray ("prepare samples", exporting, "warning: " + messageText (UserMessage::cardFull)[UiLanguage::english]));
    EXPECT_TRUE (editing.isSettingsModified());
    EXPECT_TRUE (samplerModified);
    EXPECT_FALSE (CardTransfer::documentFileFor (card).exists());

    // A used slot the sampler could not prepare: the document went, the samples did not all go.
    window.volume.free = int64_t (1) << 40;
    // Slot 7 has a path but no prepared file, so its sample cannot reach the card.
    setSlotPath (samplerSlot (*current, 7), "/music/unreadable.wav");
    EXPECT_EQ (exportWith (true, true), CardTransfer::Outcome::failed);
    EXPECT_EQ (window.steps.joinIntoString ("|"),
               "prepare samples|" + exporting + "|warning: " + messageText (UserMessage::sampleCopiesKept)[UiLanguage::english]);
    // The document reached the card, so only the settings flag clears.
    EXPECT_FALSE (editing.isSettingsModified());
    EXPECT_TRUE (samplerModified);

    // A card folder that cannot be made: the progress window never opens.
    const auto blocked = holder.getFile().getChildFile ("LOCKED");
    ASSERT_TRUE (blocked.createDirectory());
    // A file where the card folder goes makes the folder impossible to create, and the warning
    // comes before any transfer title.
    ASSERT_TRUE (CardTransfer::cardFolderFor (blocked).replaceWithText ("a file where the folder goes"));
    window.mounted.push_back (blocked);
    window.steps.clear();
    markEverythingModified();
    // nullopt means the command stopped before any transfer ran.
    EXPECT_EQ (commands().exportToCard (blocked, { true, false }), std::nullopt);
    EXPECT_EQ (window.steps, juce::StringArray ("warning: " + messageText (UserMessage::cardWriteProtected)[UiLanguage::english]));
    EXPECT_TRUE (editing.isSettingsModified());
}

TEST_F (CardCommandsTest, ACancelledExportSaysNothing)
{
    prepareSlot (0, "KICK");
    markEverythingModified();
    window.userCancels = true;

    EXPECT_EQ (exportWith (true, true), CardTransfer::Outcome::cancelled);
    EXPECT_EQ (window.steps, juce::StringArray ("prepare samples", exporting));
    EXPECT_FALSE (editing.isSettingsModified()) << "the document was on the card before the cancel was seen";
    EXPECT_TRUE (samplerModified);
    // The cancel stops the sample copy, so slot 0's file never reaches the card.
    EXPECT_FALSE (onCard (0).exists());
}

TEST_F (CardCommandsTest, APulledCardWarnsBeforeAnythingIsWritten)
{
    markEverythingModified();
    // A copy of the parameters, to show that the failed runs change nothing.
    const auto before = std::make_unique<DeviceSettings> (*current);
    const auto noCard = "warning: " + messageText (UserMessage::noCardLoaded)[UiLanguage::english];
    const auto noData = "warning: " + messageText (UserMessage::noExportedData)[UiLanguage::english];

    // Its mount point is an empty folder now: the card folder must not be made there.
    window.mounted.clear();
    EXPECT_EQ (exportWith (true, true), std::nullopt);
    // Samples are prepared before the mount is checked, and then the no-card warning ends the
    // export.
    EXPECT_EQ (window.steps, juce::StringArray ("prepare samples", noCard));
    EXPECT_FALSE (CardTransfer::cardFolderFor (card).exists());

    // An existing card folder with no document in it makes the import report that there is no
    // exported data.
    ASSERT_TRUE (CardTransfer::cardFolderFor (card).createDirectory());
    EXPECT_EQ (importWith (true, true), std::nullopt);
    EXPECT_EQ (window.steps, juce::StringArray (noData));

    // No drive chosen at all.
    window.mounted = { card };
    window.steps.clear();
    // An empty drive path gives the same warnings for both commands.
    EXPECT_EQ (commands().exportToCard ({}, { true, false }), std::nullopt);
    EXPECT_EQ (commands().importFromCard ({}, { true, false }), std::nullopt);
    EXPECT_EQ (window.steps, juce::StringArray (noCard, noData));

    EXPECT_TRUE (sameBytes (*current, *before));
    EXPECT_TRUE (editing.isSettingsModified());
    EXPECT_TRUE (samplerModified);
}

TEST_F (CardCommandsTest, AnImportAppliesTheCardRefreshesAndRebuildsTheSampler)
{
    const auto onTheCard = randomParameters (random);
    CardTransfer::documentFileFor (card).getParentDirectory().createDirectory();
    CardTransfer::documentFileFor (card).replaceWithText (CardTransfer::cardDocumentText (*onTheCard), false, false, nullptr);
    onCard (3).getParentDirectory().createDirectory();
    {
        // A stereo WAV of 480 frames whose chunk carries 12000, the value the import must copy
        // into slot 3's tempo.
        std::vector<int> samples (480, 1 << 20);
        const int* channels[] = { samples.data(), samples.data() };
        WavAudioFormatWriterQzt (2, 16, 0, 12000, 48000.0, onCard (3).createOutputStream()).write (channels, 480);
    }
    setSlotPath (samplerSlot (*current, 0), "/music/current.wav");
    ASSERT_FALSE (sameParameters (*current, *onTheCard));

    // Effect parameters alone: the slots and the sampler-modified flag stay.
    markEverythingModified();
    EXPECT_EQ (importWith (true, false), CardTransfer::Outcome::completed);
    // The import applies the document, refreshes the panel and rebuilds the sampler before it
    // reports completion.
    EXPECT_EQ (window.steps, juce::StringArray (importing, "refresh panel", "rebuild samples", imported));
    EXPECT_TRUE (sameParameters (*current, *onTheCard));
    EXPECT_EQ (getSlotPath (samplerSlot (*current, 0)), "/music/current.wav");
    EXPECT_FALSE (editing.isSettingsModified());
    EXPECT_TRUE (samplerModified);

    // Samples too: the slots follow the card's sample folder.
    markEverythingModified();
    EXPECT_EQ (importWith (true, true), CardTransfer::Outcome::completed);
    // Slot 0 has no file on the card, so its path is cleared; slot 3 now points at the card file.
    EXPECT_TRUE (slotPathIsEmpty (samplerSlot (*current, 0)));
    EXPECT_EQ (getSlotPath (samplerSlot (*current, 3)), onCard (3).getFullPathName());
    EXPECT_EQ (samplerSlot (*current, 3).tempo, 12000);
    EXPECT_FALSE (editing.isSettingsModified());
    EXPECT_FALSE (samplerModified);

    // A card document of another version: applied, and said so before "completed".
    const auto firstPartOnly = createSettingsText (*onTheCard, *onTheCard, {}).upToFirstOccurrenceOf ("</QZT-7200>", true, false);
    CardTransfer::documentFileFor (card).replaceWithText (firstPartOnly, false, false, nullptr);
    EXPECT_EQ (importWith (true, false), CardTransfer::Outcome::completed);
    EXPECT_EQ (window.steps, juce::StringArray (importing, "refresh panel", "rebuild samples",
                                                "information: " + messageText (UserMessage::rsdVersionDiffers)[UiLanguage::english],
                                                imported));
}

TEST_F (CardCommandsTest, AFailedOrCancelledImportLeavesEverythingAsItWas)
{
    const auto good = CardTransfer::cardDocumentText (*resetDocument());
    CardTransfer::documentFileFor (card).getParentDirectory().createDirectory();
    // Dropping the '>' after IsolateFx breaks the card document, so the import fails.
    CardTransfer::documentFileFor (card).replaceWithText (good.replace ("<IsolateFx>", "<IsolateFx"), false, false, nullptr);
    setSlotPath (samplerSlot (*current, 0), "/music/current.wav");
    const auto before = std::make_unique<DeviceSettings> (*current);
    markEverythingModified();

    EXPECT_EQ (importWith (true, true), CardTransfer::Outcome::failed);
    EXPECT_EQ (window.steps, juce::StringArray (importing, "warning: " + messageText (UserMessage::rsdCorrupt)[UiLanguage::english]));

    // A good card, but the user stops the import.
    CardTransfer::documentFileFor (card).replaceWithText (good, false, false, nullptr);
    window.userCancels = true;
    EXPECT_EQ (importWith (true, true), CardTransfer::Outcome::cancelled);
    // A cancelled import records only its title, with no alert.
    EXPECT_EQ (window.steps, juce::StringArray (importing));

    // Neither run changed the document or either flag.
    EXPECT_TRUE (sameBytes (*current, *before));
    EXPECT_TRUE (editing.isSettingsModified());
    EXPECT_TRUE (samplerModified);
}
