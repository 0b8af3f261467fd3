/*
 * Tests CardTransfer on a real temporary folder that plays the card, with FakeVolume answering
 * free space and flush requests. The fixture makes a random document, gives chosen slots prepared
 * sample files of chosen sizes, records every progress value and lets a test swap the cancel
 * predicate between calls. transfer() builds a fresh CardTransfer for each call, wired to these.
 * The tests cover the card layout after an export and which copies get replaced or kept, free
 * space counted in 32768-byte clusters, folders that cannot be written, cancelling, and a write
 * failure made in a forked child. They also check an import into a new document that leaves the
 * current one as it was, and bad card documents. contentsOf snapshots the whole card, so a test
 * can show that nothing else changed.
 */
#include "core/DocumentXml.h"
#include "core/transfer/CardTransfer.h"
#include "sampler/files/WavAudioFormatWriterQzt.h"
#include "JuceTestPrinters.h"
#include "TestDocuments.h"

#include <gtest/gtest.h>
#include <csignal>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
struct FakeVolume : CardVolume
{
    // 2^40 bytes, so space never limits an export unless a test sets a smaller value; nullopt
    // means the volume could not be asked.
    std::optional<int64_t> free = int64_t (1) << 40;
    int flushes = 0;
    bool flushWorks = true;

    std::optional<int64_t> freeBytes (const juce::File&) override { return free; }
    // Counts every flush call, and answers with flushWorks so a test can make the flush fail.
    bool flush (const juce::File&) override { ++flushes; return flushWorks; }
};

std::string contentOf (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    // Kept as raw bytes, so binary sample data compares exactly.
    return std::string (static_cast<const char*> (data.getData()), data.getSize());
}

/** Every file below folder with its content: what a transfer changed, and what it left behind. */
std::map<juce::String, std::string> contentsOf (const juce::File& folder)
{
    std::map<juce::String, std::string> contents;
    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFiles))
        contents[entry.getFile().getRelativePathFrom (folder)] = contentOf (entry.getFile());
    return contents;
}

struct CardTransferTest : ::testing::Test
{
    // A hidden temporary path used as the root for the card and the prepared files; TearDown
    // removes it recursively.
    juce::TemporaryFile holder { juce::String(), juce::TemporaryFile::useHiddenFile };
    juce::File card = holder.getFile().getChildFile ("card");
    FakeVolume volume;
    // Seeded with 21, so the document and the sample bytes are the same on every run.
    juce::Random random { 21 };
    std::unique_ptr<DeviceSettings> document = TestDocuments::randomParameters (random);
    // One entry per unit slot; a default File means that slot has nothing prepared.
    std::vector<juce::File> preparedFiles = std::vector<juce::File> (numUnitSlots);
    std::vector<double> progress;
    // transfer() calls this through the member, so a test may replace it between transfers.
    std::function<bool()> shouldCancel = [] { return false; };

    void SetUp() override { ASSERT_TRUE (card.createDirectory()); }
    void TearDown() override { holder.getFile().deleteRecursively(); }

    CardTransfer transfer (CardTransfer::Options options = {})
    {
        // A new transfer for each call, all sharing the fixture's volume, progress log and cancel
        // predicate.
        return CardTransfer (card, options, volume, [this] { return shouldCancel(); },
                             [this] (double p) { progress.push_back (p); });
    }

    static juce::File write (const juce::File& file, const juce::String& text)
    {
        file.getParentDirectory().createDirectory();
        file.replaceWithText (text, false, false, nullptr);
        return file;
    }

    /** A used slot with a prepared file of that many bytes. */
    void prepareSlot (int index, int numBytes)
    {
        // A path makes the slot count as used.
        setSlotPath (samplerSlot (*document, index), "/music/sample" + juce::String (index) + ".wav");
        juce::MemoryBlock data ((size_t) numBytes);
        random.fillBitsRandomly (data.getData(), data.getSize());
        preparedFiles[(size_t) index] = holder.getFile().getChildFile ("prepared" + juce::String (index));
        preparedFiles[(size_t) index].replaceWithData (data.getData(), data.getSize());
    }

    // Slot index to card numbering: index 5 gives index / 4 + 1 = 2 and index % 4 + 1 = 2, which
    // the layout below expects as Sampler22.wav; index 3 gives 14.
    juce::File onCard (int index) const { return CardTransfer::sampleFileFor (card, index / 4 + 1, index % 4 + 1); }
};
} // namespace

TEST_F (CardTransferTest, ExportWritesTheUnitsLayoutAndKeepsOnlyCopiesItCanReplace)
{
    // A fresh, writable card gives no message.
    ASSERT_FALSE (CardTransfer::prepareExport (card).has_value());
    prepareSlot (0, 5000);
    prepareSlot (5, 70000);
    setSlotPath (samplerSlot (*document, 3), "/music/unprepared.wav");     // used, but nothing prepared
    write (onCard (0), "an older sample");
    write (onCard (3), "the only copy left");
    // Slot 9 was never made used, so its card file belongs to no slot.
    write (onCard (9), "sample of a slot emptied since");

    const auto result = transfer().exportToCard (*document, preparedFiles);
    EXPECT_EQ (result.outcome, CardTransfer::Outcome::failed);
    EXPECT_EQ (result.message, UserMessage::sampleCopiesKept);
    EXPECT_TRUE (result.documentWritten && ! result.samplesWritten);
    EXPECT_EQ (volume.flushes, 1);
    // Slots 0 and 5 got their prepared files and slot 9's file was removed; slot 3 kept its card
    // copy because nothing could replace it, and that alone made the export fail.
    EXPECT_EQ (result.sampleFilesReplaced, std::bitset<numUnitSlots> ((1 << 0) | (1 << 5) | (1 << 9)));

    const auto text = CardTransfer::documentFileFor (card).loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml"));                   // UTF-8 without a byte-order mark
    EXPECT_FALSE (text.contains ("Sampler"));
    auto readBack = TestDocuments::resetDocument();
    EXPECT_EQ (parseSettingsText (*readBack, text), settingsReadOk);
    EXPECT_TRUE (TestDocuments::sameParameters (*readBack, *document));

    // Nothing else is on the card: no probe file, no temporary file.
    const std::map<juce::String, std::string> expected {
        { "CORVANE QZT/QZT-7200.RSD", contentOf (CardTransfer::documentFileFor (card)) },
        { "CORVANE QZT/QZT-7200/Sampler11.wav", contentOf (preparedFiles[0]) },
        { "CORVANE QZT/QZT-7200/Sampler14.wav", "the only copy left" },
        { "CORVANE QZT/QZT-7200/Sampler22.wav", contentOf (preparedFiles[5]) } };
    EXPECT_EQ (contentsOf (card), expected);

    // Once every used slot has its file, the export is complete.
    prepareSlot (3, 10);
    progress.clear();
    const auto second = transfer().exportToCard (*document, preparedFiles);
    EXPECT_EQ (second.outcome, CardTransfer::Outcome::completed);
    EXPECT_TRUE (second.samplesWritten && ! second.message.has_value());
    // Progress never goes back and ends at exactly 1.0.
    EXPECT_TRUE (std::is_sorted (progress.begin(), progress.end()));
    EXPECT_EQ (progress.back(), 1.0);

    // A flush that fails still tells which files were written over: they may hold the new samples.
    volume.flushWorks = false;
    const auto unflushed = transfer().exportToCard (*document, preparedFiles);
    EXPECT_EQ (unflushed.message, UserMessage::noCardLoaded);
    // Now slots 0, 3 and 5, the used slots written over; slot 9 is gone and is not counted.
    EXPECT_EQ (unflushed.sampleFilesReplaced, std::bitset<numUnitSlots> ((1 << 0) | (1 << 3) | (1 << 5)));
}

TEST_F (CardTransferTest, FreeSpaceIsCountedInWholeClustersAndAllOrNothingIsWritten)
{
    prepareSlot (0, 1);
    prepareSlot (1, 32768);
    prepareSlot (2, 32769);
    write (CardTransfer::documentFileFor (card), "the card's older document");
    const auto before = contentsOf (card);

    const auto textBytes = (int64_t) CardTransfer::cardDocumentText (*document).getNumBytesAsUTF8();
    // The document rounded up to whole clusters, one cluster each for the 1-byte and 32768-byte
    // samples, and two for 32769 bytes; for a 40000-byte text that is 65536 + 32768 + 32768 +
    // 65536 = 196608.
    const int64_t needed = (textBytes + 32767) / 32768 * 32768 + 32768 + 32768 + 65536;

    // A whole cluster short and a single byte short must both refuse, with the card left exactly
    // as before.
    for (const auto tooLittle : { needed - 32768, needed - 1 })
    {
        volume.free = tooLittle;
        EXPECT_EQ (transfer().exportToCard (*document, preparedFiles).message, UserMessage::cardFull);
        EXPECT_EQ (contentsOf (card), before);
    }

    volume.free = needed;
    EXPECT_EQ (transfer().exportToCard (*document, preparedFiles).outcome, CardTransfer::Outcome::completed);
    volume.free = std::nullopt;     // the volume cannot be asked: gone
    EXPECT_EQ (transfer().exportToCard (*document, preparedFiles).message, UserMessage::noCardLoaded);
}

TEST_F (CardTransferTest, ACardThatTakesNoWritesIsReportedWriteProtected)
{
    // A card folder that does not exist counts as no card.
    EXPECT_EQ (CardTransfer::prepareExport (card.getChildFile ("not mounted")), UserMessage::noCardLoaded);

    // A plain file where the card folder belongs cannot become a folder, whoever runs the test.
    write (CardTransfer::cardFolderFor (card), "in the way");
    EXPECT_EQ (CardTransfer::prepareExport (card), UserMessage::cardWriteProtected);
    const auto result = transfer().exportToCard (*document, preparedFiles);
    EXPECT_EQ (result.message, UserMessage::cardWriteProtected);
    // The refusal comes before anything is written, so the document is not written either.
    EXPECT_FALSE (result.documentWritten);

    // Likewise the sample folder, when only samples are exported.
    CardTransfer::cardFolderFor (card).deleteFile();
    // A plain file where the sample folder would go.
    write (onCard (0).getParentDirectory(), "in the way");
    EXPECT_EQ (transfer ({ false, true }).exportToCard (*document, preparedFiles).message, UserMessage::cardWriteProtected);
}

TEST_F (CardTransferTest, CancelStopsBetweenFilesAndAFailingWriteLeavesEveryFileWhole)
{
    // Slot 7's file is far larger than the rest; the others differ in size so that each is told
    // apart.
    for (int i = 0; i < numUnitSlots; ++i)
        prepareSlot (i, i == 7 ? 300000 : 1000 + i);
    for (int i = 5; i < numUnitSlots; ++i)
        write (onCard (i), "older sample " + juce::String (i));

    // The user presses Cancel while the sixth file is written.
    shouldCancel = [this] { return progress.size() >= 7; };
    const auto cancelled = transfer().exportToCard (*document, preparedFiles);
    EXPECT_EQ (cancelled.outcome, CardTransfer::Outcome::cancelled);
    EXPECT_FALSE (cancelled.message.has_value() || cancelled.samplesWritten);
    EXPECT_EQ (volume.flushes, 1);
    EXPECT_EQ (contentOf (onCard (5)), contentOf (preparedFiles[5]));
    EXPECT_EQ (onCard (6).loadFileAsString(), "older sample 6");
    // Slots 0 to 5 were written over; slot 6 still holds its older sample.
    EXPECT_EQ (cancelled.sampleFilesReplaced, std::bitset<numUnitSlots> (0x3f));

    // The medium refuses writes past 100 kB, in a child so the limit does not reach this process.
    shouldCancel = [] { return false; };
    const pid_t child = fork();
    ASSERT_GE (child, 0);
    if (child == 0)
    {
        // With SIGXFSZ ignored, a write past the limit fails with an error rather than killing the
        // child, so exportToCard sees the failure itself.
        std::signal (SIGXFSZ, SIG_IGN);
        const rlimit limit { 100000, 100000 };
        setrlimit (RLIMIT_FSIZE, &limit);
        const auto result = transfer().exportToCard (*document, preparedFiles);
        // _exit leaves without running the test framework's exit work in this copy of the process;
        // the exit code carries the result.
        _exit (result.message == UserMessage::cardWriteProtected ? 0 : 1);
    }

    int status = 0;
    ASSERT_EQ (waitpid (child, &status, 0), child);
    EXPECT_TRUE (WIFEXITED (status) && WEXITSTATUS (status) == 0);
    // Slot 6 fits under the limit and was written whole; slot 7's 300000 bytes could not, and
    // every later slot keeps its older sample.
    EXPECT_EQ (contentOf (onCard (6)), contentOf (preparedFiles[6]));
    for (int i = 7; i < numUnitSlots; ++i)
        EXPECT_EQ (onCard (i).loadFileAsString(), "older sample " + juce::String (i));
    EXPECT_EQ (contentsOf (card).size(), 17u);     // no temporary file left behind

    shouldCancel = [] { return true; };
    // A cancelled import gives no document.
    EXPECT_EQ (transfer().importFromCard (*document).document, nullptr);
}

TEST_F (CardTransferTest, ImportReadsTheCardIntoACopy)
{
    // Writes a stereo 16-bit, 48 kHz WAV of constant samples into a slot's card file, carrying the
    // given loop and tempo values.
    const auto wav = [this] (int index, int frames, int32_t loop, int32_t tempo)
    {
        onCard (index).getParentDirectory().createDirectory();
        std::vector<int> samples ((size_t) frames, 1 << 20);
        const int* channels[] = { samples.data(), samples.data() };
        WavAudioFormatWriterQzt (2, 16, loop, tempo, 48000.0, onCard (index).createOutputStream()).write (channels, frames);
    };

    const auto exported = TestDocuments::randomParameters (random);
    write (CardTransfer::documentFileFor (card), CardTransfer::cardDocumentText (*exported));
    wav (0, 1000, 1, 12000);
    wav (10, 10, 7, 123);                           // values the unit does not know
    // A file that is not a WAV and a folder where a sample file should be: both must read as empty
    // slots.
    write (onCard (1), "not a WAV file");
    onCard (2).createDirectory();

    // Every slot of the current document gets a path, including rows beyond the card's slots.
    for (int i = 0; i < XPadEffectRecord::numSlots; ++i)
        setSlotPath (samplerSlot (*document, i), "/music/current" + juce::String (i) + ".wav");
    // A copy taken before the import proves that the current document is not touched.
    const auto before = std::make_unique<DeviceSettings> (*document);

    const auto result = transfer().importFromCard (*document);
    ASSERT_NE (result.document, nullptr);
    EXPECT_EQ (result.outcome, CardTransfer::Outcome::completed);
    EXPECT_FALSE (result.message.has_value());
    EXPECT_TRUE (TestDocuments::sameBytes (*document, *before));
    const auto& imported = *result.document;
    EXPECT_TRUE (TestDocuments::sameParameters (imported, *exported));

    const auto& first = samplerSlot (imported, 0);
    EXPECT_EQ (getSlotPath (first), onCard (0).getFullPathName());
    // Start 0 and end at the written frame count, with loop and tempo as stored in the file.
    EXPECT_EQ (std::vector<int> ({ first.start, first.end, first.loop, first.tempo }), std::vector<int> ({ 0, 1000, 1, 12000 }));
    // Values the unit does not know are read as zero, so their sum is 0.
    EXPECT_EQ (samplerSlot (imported, 10).loop + samplerSlot (imported, 10).tempo, 0);
    // Slot 1 is not a WAV, slot 2 is a folder, and slots 3 and 15 have no file.
    for (const int empty : { 1, 2, 3, 15 })
        EXPECT_TRUE (slotPathIsEmpty (samplerSlot (imported, empty))) << empty;
    EXPECT_TRUE (slotPathsEqual (samplerSlot (imported, 17), samplerSlot (*document, 17)));   // the editor's spare row

    // Without a sample folder every slot ends up empty.
    onCard (0).getParentDirectory().deleteRecursively();
    const auto noSamples = transfer().importFromCard (*document);
    ASSERT_NE (noSamples.document, nullptr);
    for (int i = 0; i < numUnitSlots; ++i)
        EXPECT_TRUE (slotPathIsEmpty (samplerSlot (*noSamples.document, i))) << i;
}

TEST_F (CardTransferTest, ABadCardDocumentLeavesOursUntouched)
{
    const auto rsd = CardTransfer::documentFileFor (card);
    const auto good = CardTransfer::cardDocumentText (*document);
    // Everything up to and including the document's closing tag, with nothing after it.
    const auto firstPart = good.upToFirstOccurrenceOf ("</QZT-7200>", true, false);
    // Every Lock value is set to 7, whichever of 0 or 1 it held.
    const auto outOfRange = good.replace ("<Lock>0</Lock>", "<Lock>7</Lock>").replace ("<Lock>1</Lock>", "<Lock>7</Lock>");

    // A broken tag must read as corrupt, and a value out of range as incorrect; neither gives a
    // document.
    for (const auto& [text, message] : { std::pair (firstPart.replace ("<IsolateFx>", "<IsolateFx"), UserMessage::rsdCorrupt),
                                         std::pair (outOfRange, UserMessage::rsdIncorrect) })
    {
        write (rsd, text);
        const auto result = transfer().importFromCard (*document);
        EXPECT_EQ (result.message, message);
        EXPECT_EQ (result.document, nullptr);
    }

    // An older card is taken, with a word that not everything could be read.
    write (rsd, firstPart);
    EXPECT_EQ (transfer ({ true, false }).importFromCard (*document).message, UserMessage::rsdVersionDiffers);

    // A document that names sample files anyway cannot point our slots anywhere.
    setSlotPath (samplerSlot (*document, 0), "/etc/passwd");
    // The card document is written while slot 0 holds a path, and that path is then cleared from
    // our own document.
    write (rsd, createSettingsText (*document, *document, {}));
    setSlotPath (samplerSlot (*document, 0), "");
    const auto named = transfer ({ true, false }).importFromCard (*document);
    ASSERT_NE (named.document, nullptr);
    EXPECT_TRUE (slotPathIsEmpty (samplerSlot (*named.document, 0)));

    rsd.deleteFile();
    // Without the document file there is nothing to import.
    EXPECT_EQ (transfer().importFromCard (*document).message, UserMessage::noExportedData);
}
