/*
 * Tests the save and load flows of DocumentFiles against a FakeHost, which records alerts and call
 * counts and hands out a prepared temporary file for each sampler slot. Each test builds a
 * DeviceSettings in a hidden temporary folder and writes or reads a .RSD document. It then checks
 * the returned outcome, the host's last message and the sample copies kept in the folder named
 * after the document (set.RSD beside set/). Loads must either apply the whole document or leave it
 * unchanged byte for byte. One test forks a child under a file-size limit to imitate a full disk.
 */
#include "Deadline.h"
#include "core/DocumentXml.h"
#include "core/transfer/DocumentFiles.h"
#include "JuceTestPrinters.h"
#include "sampler/files/WavAudioFormatWriterQzt.h"

#include <gtest/gtest.h>
#include <csignal>
#include <cstring>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
/** Records what the document flows ask of the program; the sampler's temporary files are plain files here. */
struct FakeHost : DocumentFileHost
{
    // Kept in the order shown, so a test can check both the sequence of messages and the kind of
    // each one.
    std::vector<std::pair<UserMessage, AlertKind>> alerts;
    // Slot index to prepared file. A slot with no entry gets a default File, which is how a used
    // slot with nothing prepared is imitated.
    std::map<int, juce::File> temporaryFiles;
    int builds = 0, refreshes = 0, reloads = 0;

    void showAlert (UserMessage m, AlertKind k) override { alerts.emplace_back (m, k); }
    void buildTemporaryFiles() override { ++builds; }
    // count() is checked first, so a lookup for a missing slot never inserts an empty entry into
    // the map.
    juce::File temporaryFileForSlot (int i) override { return temporaryFiles.count (i) ? temporaryFiles[i] : juce::File(); }
    void refreshPanel() override { ++refreshes; }
    void samplesReloaded() override { ++reloads; }

    // numMessages stands for "no alert yet" and can never equal a message a flow reports.
    UserMessage lastMessage() const { return alerts.empty() ? UserMessage::numMessages : alerts.back().first; }
};

struct DocumentFilesTest : ::testing::Test
{
    // Only the path of this hidden temporary file is used: SetUp makes a directory there and
    // TearDown removes it with everything inside.
    juce::TemporaryFile folderHolder { juce::String(), juce::TemporaryFile::useHiddenFile };
    juce::File folder;
    FakeHost host;
    // One document per test, brought back to its reset state in SetUp before each test body runs.
    std::unique_ptr<DeviceSettings> document = createDeviceSettings();

    void SetUp() override
    {
        folder = folderHolder.getFile();
        ASSERT_TRUE (folder.createDirectory());
        resetDeviceSettings (*document, false);
    }

    void TearDown() override { folder.deleteRecursively(); }

    // Creates the parent directories first, so names such as "set/Sampler12.wav" work without
    // preparing the folder.
    juce::File makeFile (const juce::String& name, const juce::String& content)
    {
        auto f = folder.getChildFile (name);
        f.getParentDirectory().createDirectory();
        f.replaceWithText (content);
        return f;
    }

    /** A short sample whose "qzt1" chunk carries the given loop flag and tempo, valid or not. */
    juce::File makeSample (const juce::String& name, int32_t loop, int32_t tempo)
    {
        auto f = folder.getChildFile (name);
        f.getParentDirectory().createDirectory();
        {
            // 64 frames of mono 16-bit silence at 48 kHz. The enclosing block ends before the
            // return, so the writer is destroyed and the file is complete when the caller reads
            // it.
            WavAudioFormatWriterQzt writer (1, 16, loop, tempo, 48000.0, f.createOutputStream());
            juce::AudioBuffer<float> silence (1, 64);
            silence.clear();
            writer.writeFromAudioSampleBuffer (silence, 0, 64);
        }
        return f;
    }

    bool sameAsBefore (const DeviceSettings& before) const
    {
        // Compares every byte of the struct, so a refused load that changed any field is caught,
        // not just the fields a test names.
        return std::memcmp (&before, document.get(), sizeof (DeviceSettings)) == 0;
    }
};
} // namespace

TEST_F (DocumentFilesTest, SaveWritesTheTextAndTheSamplesBesideIt)
{
    // The copies are named by bank and slot: slot i becomes Sampler followed by i / 4 + 1 and i %
    // 4 + 1, so slot 0 gives Sampler11 and slot 5 gives Sampler22.
    setSlotPath (samplerSlot (*document, 0), "/src/kick.wav");
    setSlotPath (samplerSlot (*document, 5), "/src/snare.wav");
    host.temporaryFiles[0] = makeFile ("tmp/temp_a", "KICK");
    host.temporaryFiles[5] = makeFile ("tmp/temp_b", "SNARE");
    // Sampler12 belongs to slot 1, which holds no sample, so the save must remove this leftover
    // copy.
    const auto stale = makeFile ("set/Sampler12.wav", "old sample of an emptied slot");

    const auto file = folder.getChildFile ("set.RSD");
    ASSERT_EQ (DocumentFiles::saveSettingsFile (*document, file, host), DocumentFiles::SaveOutcome::saved);

    // The host is asked to build its temporary files exactly once per save, before the copies are
    // taken from them.
    EXPECT_EQ (host.builds, 1);
    EXPECT_EQ (host.lastMessage(), UserMessage::savingCompleted);
    EXPECT_EQ (folder.getChildFile ("set/Sampler11.wav").loadFileAsString(), "KICK");
    EXPECT_EQ (folder.getChildFile ("set/Sampler22.wav").loadFileAsString(), "SNARE");
    EXPECT_FALSE (stale.exists());

    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    ASSERT_GT (bytes.getSize(), 3u);
    // 0xEF is the first byte of a UTF-8 byte-order mark, and the document must start without one.
    EXPECT_NE ((unsigned char) bytes[0], 0xef) << "no byte-order mark";
    // The file must hold exactly the text createSettingsText produces for the saved document, with
    // nothing added.
    EXPECT_EQ (file.loadFileAsString(), createSettingsText (*document, *document, {}));
}

TEST_F (DocumentFilesTest, SaveNeverDeletesTheOnlyCopyOfASample)
{
    // Slot 2 is in use, but the host has no temporary file for it, so there is nothing to copy
    // over the existing Sampler13.
    setSlotPath (samplerSlot (*document, 2), "/gone/loop.wav");     // used, but nothing was prepared
    const auto onlyCopy = makeFile ("set/Sampler13.wav", "the only copy");

    EXPECT_EQ (DocumentFiles::saveSettingsFile (*document, folder.getChildFile ("set.RSD"), host),
               DocumentFiles::SaveOutcome::samplesKept);
    EXPECT_EQ (host.lastMessage(), UserMessage::sampleCopiesKept);
    EXPECT_EQ (onlyCopy.loadFileAsString(), "the only copy");
}

TEST_F (DocumentFilesTest, FailedWritesAreReported)
{
    // A regular file stands where the document's folder should be, so the document cannot be
    // created beneath it.
    const auto blocked = makeFile ("notAFolder", "x");
    EXPECT_EQ (DocumentFiles::saveSettingsFile (*document, blocked.getChildFile ("set.RSD"), host), DocumentFiles::SaveOutcome::failed);
    EXPECT_EQ (host.lastMessage(), UserMessage::savingFailed);
    // No temporary files are built, so this failure is found before the sample step starts.
    EXPECT_EQ (host.builds, 0);
    EXPECT_FALSE (blocked.getChildFile ("set.RSD").exists());

    const auto existing = makeFile ("keep.RSD", "previous document");
    // A plain file named like the sample folder blocks the copies even though the document itself
    // can be written.
    existing.getParentDirectory().getChildFile ("keep").replaceWithText ("a file where the sample folder goes");
    EXPECT_EQ (DocumentFiles::saveSettingsFile (*document, existing, host), DocumentFiles::SaveOutcome::failed);
    EXPECT_EQ (host.lastMessage(), UserMessage::savingFailed);
}

TEST_F (DocumentFilesTest, LoadRestoresValuesAndFindsSamplesWhereverTheyAre)
{
    // This sample lies at its stored path, so slot 0 keeps that path and its start. Its
    // out-of-range loop and tempo are expected to come back as 0 rather than be taken over.
    const auto kept = makeSample ("elsewhere/kept.wav", 7, 123456);    // values no slot may hold
    setSlotPath (samplerSlot (*document, 0), kept.getFullPathName());
    samplerSlot (*document, 0).start = 10;
    samplerSlot (*document, 0).end = 20;
    // The stored path is gone, but a copy exists beside the document. Once slot 1 is relinked to
    // that copy, its start is expected at 0, its gainIndex at 128, and loop and tempo come from
    // the copy's chunk.
    setSlotPath (samplerSlot (*document, 1), "/vanished/old.wav");
    samplerSlot (*document, 1).start = 10;
    samplerSlot (*document, 1).gainIndex = 90;     // the copy beside the document carries it already
    // A Windows path cannot be found here. The slot is still relinked to its copy beside the
    // document, even though that copy is not a valid WAV and so yields loop 0.
    setSlotPath (samplerSlot (*document, 2), "C:\\Users\\dj\\windows.wav");
    // Slot 3 is found neither at its path nor beside the document. Its path is kept, and the load
    // ends with someSamplesFailed instead of failing.
    setSlotPath (samplerSlot (*document, 3), "/vanished/nowhere.wav");
    document->scene[SceneEffect::spiralUp][12] = 1;

    const auto file = folder.getChildFile ("gig.RSD");
    file.replaceWithText (createSettingsText (*document, *document, {}));
    const auto beside1 = makeSample ("gig/Sampler12.wav", 1, 12800);
    const auto beside2 = makeFile ("gig/Sampler13.wav", "not a WAV file");

    resetDeviceSettings (*document, false);
    ASSERT_TRUE (DocumentFiles::loadSettingsFile (*document, file, host));

    EXPECT_EQ (document->scene[SceneEffect::spiralUp][12], 1);
    EXPECT_EQ (getSlotPath (samplerSlot (*document, 0)), kept.getFullPathName());
    EXPECT_EQ (samplerSlot (*document, 0).start, 10);
    EXPECT_EQ (samplerSlot (*document, 0).loop, 0);
    EXPECT_EQ (samplerSlot (*document, 0).tempo, 0);

    EXPECT_EQ (getSlotPath (samplerSlot (*document, 1)), beside1.getFullPathName());
    EXPECT_EQ (samplerSlot (*document, 1).start, 0);
    EXPECT_EQ (samplerSlot (*document, 1).gainIndex, 128);
    EXPECT_EQ (samplerSlot (*document, 1).loop, 1);
    EXPECT_EQ (samplerSlot (*document, 1).tempo, 12800);
    EXPECT_EQ (getSlotPath (samplerSlot (*document, 2)), beside2.getFullPathName());
    EXPECT_EQ (samplerSlot (*document, 2).loop, 0);
    EXPECT_EQ (getSlotPath (samplerSlot (*document, 3)), "/vanished/nowhere.wav") << "found nowhere, but kept";

    // One successful load refreshes the panel once and reloads the samples once.
    EXPECT_EQ (host.refreshes, 1);
    EXPECT_EQ (host.reloads, 1);
    EXPECT_EQ (host.lastMessage(), UserMessage::someSamplesFailed);
}

TEST_F (DocumentFilesTest, LoadingKeepsTheSpareSlotsOfTheEditor)
{
    // A file written with the internal copy's elements carries a spare row; loading ignores it.
    const auto stray = makeFile ("stray.wav", "s");
    setSlotPath (samplerSlot (*document, 16), stray.getFullPathName());
    samplerSlot (*document, 16).gainIndex = 7;
    document->scene[SceneEffect::spiralUp][12] = 1;
    const auto file = folder.getChildFile ("spare.RSD");
    // These options write the rows past the unit's slots as well, and the check below confirms
    // that slot 16 appears as Bank5Slot1.
    file.replaceWithText (createSettingsText (*document, *document, { false, true }));
    ASSERT_TRUE (file.loadFileAsString().contains ("Bank5Slot1"));

    resetDeviceSettings (*document, false);
    // A value in the editor's own spare rows, set after the file was written, must survive the
    // load, while slot 16's value from the file must not be applied.
    setSlotPath (samplerSlot (*document, 17), "/mine/spare.wav");
    const auto before = *document;
    ASSERT_TRUE (DocumentFiles::loadSettingsFile (*document, file, host));

    EXPECT_EQ (document->scene[SceneEffect::spiralUp][12], 1);
    // Slots from numUnitSlots upward are compared byte for byte with the state before the load.
    for (int i = numUnitSlots; i < XPadEffectRecord::numSlots; ++i)
        EXPECT_EQ (std::memcmp (&samplerSlot (*document, i), &samplerSlot (before, i), sizeof (SamplerSlot)), 0) << i;
}

TEST_F (DocumentFilesTest, FailedLoadsLeaveTheDocumentUntouched)
{
    document->isolate[IsolateEffect::isolator][1] = 1;
    const auto before = std::make_unique<DeviceSettings> (*document);

    // Clears the alerts first, so lastMessage reflects only this attempt. Every refusal must
    // return false, report the message and leave every byte of the document as it was.
    auto expectRefused = [&] (const juce::File& file, UserMessage message)
    {
        host.alerts.clear();
        EXPECT_FALSE (DocumentFiles::loadSettingsFile (*document, file, host)) << file.getFullPathName();
        EXPECT_EQ (host.lastMessage(), message) << file.getFullPathName();
        EXPECT_TRUE (sameAsBefore (*before));
    };

    expectRefused (juce::File(), UserMessage::rsdCorrupt);
    expectRefused (folder.getChildFile ("missing.RSD"), UserMessage::rsdCorrupt);
    // A directory, a missing file and a null File are all reported as a corrupt document, not a
    // wrong one.
    expectRefused (folder, UserMessage::rsdCorrupt);

    const auto fifo = folder.getChildFile ("pipe.RSD");
    // A FIFO would block a plain read until a writer appears, so it has to be refused before
    // anything is read from it.
    ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);
    expectRefused (fifo, UserMessage::rsdCorrupt);

    const auto huge = folder.getChildFile ("huge.RSD");
    {
        juce::FileOutputStream out (huge);
        // Seeking to maximumDocumentBytes and writing one byte makes a file exactly one byte over
        // the limit.
        out.setPosition (DocumentFiles::maximumDocumentBytes);
        out.writeByte (' ');
    }
    expectRefused (huge, UserMessage::rsdCorrupt);

    // A value out of range late in the text: the values before it must not stick.
    auto changed = std::make_unique<DeviceSettings> (*document);
    // The copy differs from the document in an earlier value, so a load that applied values before
    // reaching the bad one would show up in sameAsBefore.
    changed->isolate[IsolateEffect::isolator][1] = 2;
    auto text = createSettingsText (*changed, *changed, {});
    text = text.replace ("<Position4>5</Position4>", "<Position4>16</Position4>");
    expectRefused (makeFile ("range.RSD", text), UserMessage::rsdIncorrect);
    // The first 200 characters of valid text give malformed XML and so a corrupt message. A
    // well-formed file with another root element gives rsdIncorrect instead.
    expectRefused (makeFile ("cut.RSD", text.substring (0, 200)), UserMessage::rsdCorrupt);
    expectRefused (makeFile ("other.RSD", "<?xml version=\"1.0\"?><other/>"), UserMessage::rsdIncorrect);

    // A processing instruction before text inside an element once made the parser loop for ever.
    const auto looping = makeFile ("loop.RSD", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                               "<QZT-7200 version=\"1.0\"><?x?>b</QZT-7200>");
    // returnsWithin fails the test if the load has not returned within one second.
    returnsWithin (std::chrono::milliseconds (1000), "loading the document",
                   [&] { expectRefused (looping, UserMessage::rsdCorrupt); return true; });
}

TEST_F (DocumentFilesTest, AFileWithoutItsSecondPartLoadsWithAWarning)
{
    auto changed = std::make_unique<DeviceSettings> (*document);
    changed->xpad[XPadEffect::pitch].values[2] = 4;
    // Keeps everything up to and including the first closing root tag, so the text has only its
    // first part.
    const auto text = createSettingsText (*changed, *changed, {}).upToFirstOccurrenceOf ("</QZT-7200>", true, false);

    ASSERT_TRUE (DocumentFiles::loadSettingsFile (*document, makeFile ("old.RSD", text), host));
    EXPECT_EQ (document->xpad[XPadEffect::pitch].values[2], 4);
    // Two alerts in order: the version warning as AlertKind::warning, then the normal completion
    // message, while the loaded value still takes effect.
    ASSERT_EQ (host.alerts.size(), 2u);
    EXPECT_EQ (host.alerts[0].first, UserMessage::rsdVersionDiffers);
    EXPECT_EQ (host.alerts[0].second, AlertKind::warning);
    EXPECT_EQ (host.alerts[1].first, UserMessage::loadingCompleted);
}

TEST_F (DocumentFilesTest, SamplesWithoutADocumentAreOnlyLookedForWhereStored)
{
    const auto there = makeFile ("there.wav", "t");
    setSlotPath (samplerSlot (*document, 4), there.getFullPathName());
    setSlotPath (samplerSlot (*document, 6), folder.getChildFile ("not-there.wav").getFullPathName());

    const auto fifo = folder.getChildFile ("pipe.wav");
    ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);
    setSlotPath (samplerSlot (*document, 7), fifo.getFullPathName());

    // Without a document file there is no folder to search beside it. The call returns false, and
    // every slot path stays as stored, whether the file exists, is missing or is a FIFO.
    EXPECT_FALSE (DocumentFiles::loadSamplerWavFiles (*document, juce::File()));
    EXPECT_EQ (getSlotPath (samplerSlot (*document, 4)), there.getFullPathName());
    EXPECT_EQ (getSlotPath (samplerSlot (*document, 6)), folder.getChildFile ("not-there.wav").getFullPathName());
    EXPECT_EQ (getSlotPath (samplerSlot (*document, 7)), fifo.getFullPathName());
}

TEST_F (DocumentFilesTest, ASampleCutShortByAFullDiskFailsTheSaveAndKeepsTheOldFile)
{
    // The last piece of a copy is the one a buffered stream writes only when it closes: the disk
    // fills up right there, well past everything written before it.
    constexpr int sampleBytes = 120000, diskLimit = 117000;
    juce::MemoryBlock sample ((size_t) sampleBytes);
    // A fixed seed gives the same random bytes on every run.
    juce::Random (25).fillBitsRandomly (sample.getData(), sample.getSize());
    host.temporaryFiles[0] = folder.getChildFile ("prepared");
    ASSERT_TRUE (host.temporaryFiles[0].replaceWithData (sample.getData(), sample.getSize()));
    setSlotPath (samplerSlot (*document, 0), "/src/long.wav");
    const auto older = makeFile ("set/Sampler11.wav", "the sample saved last time");
    // The document alone must fit under the limit, so only the sample copy can hit it.
    ASSERT_LT (createSettingsText (*document, *document, {}).getNumBytesAsUTF8(), (size_t) diskLimit);

    // The size limit and the ignored signal apply only in the child, so the test process itself
    // can keep writing.
    const auto child = fork();
    ASSERT_GE (child, 0);
    if (child == 0)
    {
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the
        // child.
        std::signal (SIGXFSZ, SIG_IGN);
        const rlimit limit { diskLimit, diskLimit };
        setrlimit (RLIMIT_FSIZE, &limit);
        const bool saved = DocumentFiles::saveSettingsFile (*document, folder.getChildFile ("set.RSD"), host)
                           != DocumentFiles::SaveOutcome::failed;
        // _exit skips the test framework's exit handlers in the child. The exit status 0 means the
        // save reported failure with savingFailed.
        _exit (! saved && host.lastMessage() == UserMessage::savingFailed ? 0 : 1);
    }

    int status = 0;
    ASSERT_EQ (waitpid (child, &status, 0), child);
    EXPECT_TRUE (WIFEXITED (status) && WEXITSTATUS (status) == 0) << "the save must report the failure";
    EXPECT_EQ (older.loadFileAsString(), "the sample saved last time");
    // Checks that the failed copy left no visible file, then the count with hidden files included
    // checks that no hidden temporary file was left either.
    EXPECT_EQ (older.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories
                                                                | juce::File::ignoreHiddenFiles, "*"), 1)
        << "nothing left beside it";
    EXPECT_EQ (older.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1);
}
