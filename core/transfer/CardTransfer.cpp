/*
 * Moves settings and samples between the program and a card folder. prepareExport checks that the
 * folder exists and takes writes, exportToCard writes the document text and the per-slot sample
 * files, and importFromCard reads them back into a copy of the current document. Both transfers
 * walk bank by bank and slot by slot, checking the cancel callback before each slot and reporting
 * progress from 0.2, when the document step ends, up to 1.0. Every card path is derived from the
 * card root alone, so export and import agree on each name.
 */
#include "core/transfer/CardTransfer.h"

#include "core/transfer/DocumentFiles.h"
#include "core/DocumentXml.h"
#include "core/FileChecks.h"
#include "core/transfer/FileReplace.h"
#include "sampler/files/SampleWavInfo.h"

#include <cmath>
#include <limits>

namespace
{
const char* const cardFolderName = "CORVANE QZT";
const char* const documentFileName = "QZT-7200.RSD";
const char* const sampleFolderName = "QZT-7200";

// The share of the progress range taken by the document step; the slots divide the rest evenly.
constexpr double documentProgress = 0.2;

// A file occupies whole clusters: 0 bytes stay 0, 1 byte or exactly one cluster cost one cluster,
// and one byte more costs two.
int64_t roundUpToClusters (int64_t bytes)
{
    return (bytes + CardTransfer::clusterBytes - 1) / CardTransfer::clusterBytes * CardTransfer::clusterBytes;
}

juce::File preparedFileFor (const std::vector<juce::File>& preparedFiles, int index)
{
    // An index past the end of the list, or a prepared file that is missing or not a regular file,
    // counts as no prepared file; callers test against an empty juce::File.
    const auto file = (size_t) index < preparedFiles.size() ? preparedFiles[(size_t) index] : juce::File();
    return FileChecks::isRegularFile (file) ? file : juce::File();
}

double progressAfterSlot (int index)
{
    // Index 0 gives 0.2 and each further slot adds 0.8 / numUnitSlots; the final 1.0 is set by the
    // caller on completion.
    return documentProgress + (1.0 - documentProgress) * index / numUnitSlots;
}

CardTransfer::Result failure (UserMessage message)
{
    CardTransfer::Result result;
    result.outcome = CardTransfer::Outcome::failed;
    result.message = message;
    return result;
}

CardTransfer::Result stoppedByUser()
{
    CardTransfer::Result result;
    result.outcome = CardTransfer::Outcome::cancelled;
    return result;
}

/** Can a file be made and written in folder? Probes under a name nothing else uses. */
bool folderIsWritable (const juce::File& folder)
{
    const auto probe = folder.getNonexistentChildFile ("dummy", ".dat", false);
    const char content[] = "dummy";
    // The probe holds six bytes, the five letters plus the terminating NUL that sizeof counts; the
    // size check catches a write that reported success but stored less.
    const bool written = FileReplace::replaceWithData (probe, content, sizeof (content))
                      && probe.getSize() == (juce::int64) sizeof (content);
    // deleteFile is evaluated first, so removing the probe is attempted whatever the write did; a
    // probe that cannot be removed also makes the folder count as unwritable.
    return probe.deleteFile() && written;
}
} // namespace

CardTransfer::CardTransfer (const juce::File& root, Options optionsToUse, CardVolume& volumeToUse,
                            CancelCheck cancelCheck, ProgressCallback progressCallback)
    : cardRoot (root), options (optionsToUse), volume (volumeToUse),
      shouldCancel (std::move (cancelCheck)), progress (std::move (progressCallback))
{
}

juce::File CardTransfer::cardFolderFor (const juce::File& root)
{
    return root.getChildFile (cardFolderName);
}

juce::File CardTransfer::documentFileFor (const juce::File& root)
{
    return cardFolderFor (root).getChildFile (documentFileName);
}

juce::File CardTransfer::sampleFileFor (const juce::File& root, int bank, int slot)
{
    return cardFolderFor (root).getChildFile (sampleFolderName).getChildFile (DocumentFiles::sampleFileName (bank, slot));
}

bool CardTransfer::describeCardSample (SamplerSlot& slot, const juce::File& file)
{
    int32_t loop = 0, tempo = 0;
    double length = 0;
    int rate = 0;

    // Returns false before touching slot, so a caller that wants an empty slot on failure must
    // reset it first.
    if (! FileChecks::isRegularFile (file) || readSampleWavInfo (file, &loop, &tempo, &length, true, &rate) != sampleWavOk)
        return false;

    // The frame count is rounded and clamped to 0..INT32_MAX so it cannot overflow the int32
    // fields.
    const auto frames = (int32_t) juce::jlimit<double> (0.0, std::numeric_limits<int32_t>::max(), std::round (length));

    // Reset first so every field not set below keeps its initial value; start 0 and end at the
    // frame count cover the whole sample.
    initSamplerSlot (slot);
    setSlotPath (slot, file.getFullPathName());
    slot.start = 0;
    slot.end = frames;
    slot.length = frames;
    slot.sampleRate = rate;

    // Files on a card come from anywhere: the slot keeps only values the unit knows.
    slot.loop = loop == 1 ? 1 : 0;
    // A loop value of 2 becomes 0; a tempo of 3999 becomes 0, while 4000 is kept.
    slot.tempo = (tempo >= 4000 && tempo <= 99999) ? tempo : 0;
    return true;
}

std::optional<UserMessage> CardTransfer::prepareExport (const juce::File& root)
{
    // No root, or a root that is not a folder, means no card is mounted.
    if (root == juce::File() || ! root.isDirectory())
        return UserMessage::noCardLoaded;

    const auto folder = cardFolderFor (root);
    // A card folder that is missing and cannot be made is reported as write protection.
    if (! folder.isDirectory() && ! folder.createDirectory())
        return UserMessage::cardWriteProtected;

    // A folder that exists already says nothing about whether the card takes writes.
    if (! folder.isDirectory() || ! folderIsWritable (folder))
        return UserMessage::cardWriteProtected;

    return std::nullopt;
}

juce::String CardTransfer::cardDocumentText (const DeviceSettings& document)
{
    SettingsWriteFlags flags;
    flags.unit = true;
    flags.internal = false;
    return createSettingsText (document, document, flags);
}

bool CardTransfer::cancelled() const
{
    // Without a cancel callback the transfer never stops early.
    return shouldCancel != nullptr && shouldCancel();
}

void CardTransfer::setProgress (double value) const
{
    if (progress != nullptr)
        progress (value);
}

int64_t CardTransfer::bytesNeeded (const juce::String& documentText, const std::vector<juce::File>& preparedFiles) const
{
    int64_t needed = 0;

    // Only what will be written counts: the document text when effect parameters are exported, and
    // each usable prepared file when sample data is.
    if (options.effectParameters)
        needed += roundUpToClusters ((int64_t) documentText.getNumBytesAsUTF8());

    if (options.sampleData)
        for (int i = 0; i < numUnitSlots; ++i)
            if (const auto file = preparedFileFor (preparedFiles, i); file != juce::File())
                needed += roundUpToClusters (file.getSize());

    return needed;
}

CardTransfer::Result CardTransfer::exportToCard (const DeviceSettings& document, const std::vector<juce::File>& preparedFiles)
{
    const auto folder = cardFolderFor (cardRoot);
    // The text is built before the space check so its real size can be counted.
    const auto text = options.effectParameters ? cardDocumentText (document) : juce::String();

    // A free size that cannot be queried is reported as no card.
    const auto freeBytes = volume.freeBytes (folder);
    if (! freeBytes.has_value())
        return failure (UserMessage::noCardLoaded);

    // Nothing is written unless all of it fits: a half-exported card is worse than an untouched one.
    if (*freeBytes < bytesNeeded (text, preparedFiles))
        return failure (UserMessage::cardFull);

    Result result;

    if (options.effectParameters)
    {
        // Unlike prepareExport, this does not create the folder: a missing folder stops the export
        // before any write.
        if (! folder.isDirectory())
            return failure (UserMessage::cardWriteProtected);

        // A failed write skips the sample step because the outcome is no longer completed, but the
        // flush below still runs.
        if (! FileReplace::replaceWithData (documentFileFor (cardRoot), text.toRawUTF8(), text.getNumBytesAsUTF8()))
            result = failure (UserMessage::noCardLoaded);
        else
            result.documentWritten = true;
    }

    // Cancel is honoured between the document and the samples, as well as before each slot.
    if (result.outcome == Outcome::completed && cancelled())
        result.outcome = Outcome::cancelled;

    if (result.outcome == Outcome::completed)
    {
        setProgress (documentProgress);

        if (options.sampleData)
        {
            bool stopped = false;
            result.message = writeSampleFiles (document, preparedFiles, result.sampleFilesReplaced, stopped);
            // Cancellation wins over a message. sampleCopiesKept also makes the outcome failed, so
            // samplesWritten is true only when no used slot was left without a prepared file.
            result.outcome = stopped ? Outcome::cancelled
                                     : result.message.has_value() ? Outcome::failed : Outcome::completed;
            result.samplesWritten = result.outcome == Outcome::completed;
        }
    }

    // Whatever was written, stopped or failed, goes to the medium before anything is reported.
    if (! volume.flush (folder))
    {
        // A failed flush turns any outcome into a noCardLoaded failure, except that a cancelled
        // export stays cancelled; only the replaced-file bits are carried over from the earlier
        // result.
        const bool wasCancelled = result.outcome == Outcome::cancelled;
        const auto replaced = result.sampleFilesReplaced;
        result = failure (UserMessage::noCardLoaded);
        result.sampleFilesReplaced = replaced;      // what the files hold now may still be what was written

        if (wasCancelled)
            result.outcome = Outcome::cancelled;
    }

    // Only a completed export reaches 1.0; a failed or cancelled one leaves progress where it
    // stopped.
    if (result.outcome == Outcome::completed)
        setProgress (1.0);

    return result;
}

std::optional<UserMessage> CardTransfer::writeSampleFiles (const DeviceSettings& document,
                                                           const std::vector<juce::File>& preparedFiles,
                                                           std::bitset<numUnitSlots>& replaced, bool& stopped)
{
    // createDirectory() would also make a missing card folder, on whatever is mounted there now.
    const auto folder = cardFolderFor (cardRoot);
    const auto sampleFolder = folder.getChildFile (sampleFolderName);
    // The sample subfolder may be made, but only inside a card folder that already exists.
    if (! folder.isDirectory() || (! sampleFolder.isDirectory() && ! sampleFolder.createDirectory()))
        return UserMessage::cardWriteProtected;

    // Remembered rather than returned, so the remaining slots are still written.
    std::optional<UserMessage> unpreparedSlot;

    for (int bank = 1; bank <= numSamplerBanks; ++bank)
    {
        for (int slot = 1; slot <= slotsPerBank; ++slot)
        {
            // On cancel no message is returned, and bits already set in replaced stay, since those
            // files have already changed.
            if (cancelled())
            {
                stopped = true;
                return std::nullopt;
            }

            const int index = slotIndex (bank, slot);
            const auto target = sampleFileFor (cardRoot, bank, slot);

            if (const auto prepared = preparedFileFor (preparedFiles, index); prepared != juce::File())
            {
                // A failed copy ends the whole export at once; slots before it are already
                // replaced.
                if (! FileReplace::replaceWithCopyOf (target, prepared))
                    return UserMessage::cardWriteProtected;

                replaced.set ((size_t) index);
            }
            else if (slotPathIsEmpty (samplerSlot (document, index)))
            {
                // An empty slot deletes its card file so the card matches the document; a file
                // that is already absent needs nothing and is not marked.
                if (target.exists())
                {
                    if (! target.deleteFile())
                        return UserMessage::cardWriteProtected;

                    replaced.set ((size_t) index);
                }
            }
            else
            {
                // A used slot whose sample is unreachable for now: the card file may be the only copy
                // of it left, so it stays, and the export does not claim to be complete.
                unpreparedSlot = UserMessage::sampleCopiesKept;
            }

            setProgress (progressAfterSlot (index));
        }
    }

    return unpreparedSlot;
}

CardTransfer::Result CardTransfer::importFromCard (const DeviceSettings& current)
{
    // Without the card folder there is nothing to import.
    if (! cardFolderFor (cardRoot).isDirectory())
        return failure (UserMessage::noExportedData);

    // Works on a heap copy of current that reaches result.document only at the end, so a failed or
    // cancelled import hands back no partial document.
    auto document = std::make_unique<DeviceSettings> (current);
    Result result;

    if (options.effectParameters)
    {
        const auto file = documentFileFor (cardRoot);
        if (! FileChecks::isRegularFile (file))
            return failure (UserMessage::noExportedData);

        // An oversized document file is rejected before its whole text is loaded into memory.
        if (file.getSize() > DocumentFiles::maximumDocumentBytes)
            return failure (UserMessage::rsdCorrupt);

        // settingsNoSecondPart still imports what the first part gave and only adds the version
        // message; every other failure ends the import.
        switch (parseSettingsText (*document, file.loadFileAsString()))
        {
            case settingsReadOk:
                break;

            case settingsNoSecondPart:
                result.message = UserMessage::rsdVersionDiffers;
                break;

            case settingsDidNotParse:
                return failure (UserMessage::rsdCorrupt);

            default:    // no first part, parts out of order, a value out of range
                return failure (UserMessage::rsdIncorrect);
        }

        // Samples come from the card's sample folder only. A card document that names sample files
        // anyway (the unit's own never does) must not point the slots at paths nothing has checked.
        for (int i = 0; i < XPadEffectRecord::numSlots; ++i)
            samplerSlot (*document, i) = samplerSlot (current, i);
    }

    // Cancel is checked once after the document step and then before every slot.
    if (cancelled())
        return stoppedByUser();

    setProgress (documentProgress);

    if (options.sampleData)
    {
        bool stopped = false;
        // Every slot of every bank is rewritten from the card, whether or not effect parameters
        // were imported.
        readSampleFiles (*document, stopped);

        if (stopped)
            return stoppedByUser();
    }

    setProgress (1.0);
    result.document = std::move (document);
    return result;
}

void CardTransfer::readSampleFiles (DeviceSettings& document, bool& stopped) const
{
    for (int bank = 1; bank <= numSamplerBanks; ++bank)
    {
        for (int slotNumber = 1; slotNumber <= slotsPerBank; ++slotNumber)
        {
            if (cancelled())
            {
                stopped = true;
                return;
            }

            const int index = slotIndex (bank, slotNumber);
            // Named from the 1-based bank and slot, the same name that export writes.
            const auto file = sampleFileFor (cardRoot, bank, slotNumber);

            // A slot without a valid card file ends up empty.
            auto& slot = samplerSlot (document, index);
            initSamplerSlot (slot);
            describeCardSample (slot, file);

            setProgress (progressAfterSlot (index));
        }
    }
}
