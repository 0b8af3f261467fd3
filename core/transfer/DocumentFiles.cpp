#include "core/transfer/DocumentFiles.h"

#include "core/DocumentXml.h"
#include "core/FileChecks.h"
#include "core/transfer/FileReplace.h"
#include "sampler/files/SampleWavInfo.h"

namespace
{
/** The file a slot names, or File() for a path this system cannot read as one. */
juce::File storedFileOf (const SamplerSlot& slot)
{
    // Paths stored by other machines ("C:\...") are not paths here.
    const auto stored = getSlotPath (slot);
    return juce::File::isAbsolutePath (stored) ? juce::File (stored) : juce::File();
}

DocumentFiles::SaveOutcome writeSampleFiles (const DeviceSettings& document, const juce::File& documentFile,
                                             DocumentFileHost& host)
{
    const auto folder = DocumentFiles::sampleFolderFor (documentFile);
    if (! folder.isDirectory() && ! folder.createDirectory())
        return DocumentFiles::SaveOutcome::failed;

    bool allWritten = true, someKept = false;

    for (int bank = 1; bank <= numSamplerBanks; ++bank)
    {
        for (int slot = 1; slot <= slotsPerBank; ++slot)
        {
            const int index = slotIndex (bank, slot);
            const auto& record = samplerSlot (document, index);
            const auto target = folder.getChildFile (DocumentFiles::sampleFileName (bank, slot));
            const auto temporary = host.temporaryFileForSlot (index);
            const bool prepared = temporary != juce::File() && FileChecks::isRegularFile (temporary);

            if (FileChecks::isSameFile (storedFileOf (record), target))
            {
                // The slot plays this very file (a document loaded without its sources): it is saved
                // already, and writing the slot's rebuilt file over it could only change what it plays.
                someKept = someKept || ! prepared;
            }
            else if (prepared)
            {
                allWritten = FileReplace::replaceWithCopyOf (target, temporary) && allWritten;
            }
            else if (slotPathIsEmpty (record))
            {
                if (target.existsAsFile())
                    allWritten = target.deleteFile() && allWritten;
            }
            else
            {
                // A used slot without its prepared file (its sample is unreachable for now): the file
                // already beside the document may be the only copy of the sample, so it stays.
                someKept = true;
            }
        }
    }

    if (! allWritten)
        return DocumentFiles::SaveOutcome::failed;

    return someKept ? DocumentFiles::SaveOutcome::samplesKept : DocumentFiles::SaveOutcome::saved;
}
} // namespace

namespace DocumentFiles
{
juce::String sampleFileName (int bank, int slot)
{
    return "Sampler" + juce::String (bank) + juce::String (slot) + ".wav";
}

juce::File sampleFolderFor (const juce::File& documentFile)
{
    return documentFile.getParentDirectory().getChildFile (documentFile.getFileNameWithoutExtension());
}

SaveOutcome saveSettingsFile (const DeviceSettings& document, const juce::File& file, DocumentFileHost& host)
{
    const auto text = createSettingsText (document, document, {});
    // A failed or partial write (a full disk among them) leaves the old file and is reported, never a
    // torn file with "Saving completed.".
    auto outcome = SaveOutcome::failed;

    if (file != juce::File() && FileReplace::replaceWithData (file, text.toRawUTF8(), text.getNumBytesAsUTF8()))
    {
        host.buildTemporaryFiles();
        outcome = writeSampleFiles (document, file, host);
    }

    switch (outcome)
    {
        case SaveOutcome::saved:        host.showAlert (UserMessage::savingCompleted, AlertKind::information); break;
        case SaveOutcome::samplesKept:  host.showAlert (UserMessage::sampleCopiesKept, AlertKind::warning); break;
        case SaveOutcome::failed:       host.showAlert (UserMessage::savingFailed, AlertKind::warning); break;
    }

    return outcome;
}

bool loadSettingsFile (DeviceSettings& document, const juce::File& file, DocumentFileHost& host)
{
    if (file == juce::File() || ! FileChecks::isRegularFile (file) || file.getSize() > maximumDocumentBytes)
    {
        host.showAlert (UserMessage::rsdCorrupt, AlertKind::warning);
        return false;
    }

    // Parse into a copy: a document that fails half-way must not leave half of itself behind.
    auto loaded = std::make_unique<DeviceSettings> (document);
    const int result = parseSettingsText (*loaded, file.loadFileAsString());

    switch (result)
    {
        case settingsReadOk:
            break;

        case settingsNoSecondPart:
            host.showAlert (UserMessage::rsdVersionDiffers, AlertKind::warning);
            break;

        case settingsDidNotParse:
            host.showAlert (UserMessage::rsdCorrupt, AlertKind::warning);
            return false;

        default:    // no first part, parts out of order, a value out of range
            host.showAlert (UserMessage::rsdIncorrect, AlertKind::warning);
            return false;
    }

    // The spare row belongs to the sampler editor and is never written to document files: a file
    // that carries one anyway must not place paths there that nothing has checked.
    for (int i = numUnitSlots; i < XPadEffectRecord::numSlots; ++i)
        samplerSlot (*loaded, i) = samplerSlot (document, i);

    document = *loaded;
    loaded.reset();

    host.refreshPanel();
    const bool allRestored = loadSamplerWavFiles (document, file);
    host.samplesReloaded();
    host.showAlert (allRestored ? UserMessage::loadingCompleted : UserMessage::someSamplesFailed,
                    AlertKind::information);
    return true;
}

bool loadSamplerWavFiles (DeviceSettings& document, const juce::File& documentFile)
{
    bool allFound = true;

    for (int bank = 1; bank <= numSamplerBanks; ++bank)
    {
        for (int slotNumber = 1; slotNumber <= slotsPerBank; ++slotNumber)
        {
            auto& slot = samplerSlot (document, slotIndex (bank, slotNumber));
            if (slotPathIsEmpty (slot))
                continue;

            auto file = storedFileOf (slot);

            if (! FileChecks::isRegularFile (file))
            {
                const auto beside = documentFile != juce::File()
                                      ? sampleFolderFor (documentFile).getChildFile (sampleFileName (bank, slotNumber))
                                      : juce::File();

                if (! FileChecks::isRegularFile (beside))
                {
                    // Moved, renamed, or on a drive that is not mounted now: the slot keeps everything
                    // it names and comes back by itself once the file can be reached again.
                    allFound = false;
                    continue;
                }

                // The copy saved beside the document is the slot's sound, already trimmed to its range
                // and at its gain: it is taken whole and at 0 dB, so that nothing is applied twice.
                file = beside;
                setSlotPath (slot, beside.getFullPathName());
                slot.start = 0;
                slot.end = 0;
                slot.gainIndex = unityGainIndex;
            }

            // Only what the file really carries replaces the slot's loop and tempo; a file that fails the
            // check keeps the slot as the document had it.
            readSampleWavInfo (file, &slot.loop, &slot.tempo, nullptr, true, nullptr);

            // Whatever a file carries, the slot stays within what the document format can read back.
            slot.loop = juce::jlimit (0, 1, (int) slot.loop);
            if (slot.tempo < 0 || slot.tempo > 99999)
                slot.tempo = 0;
        }
    }

    return allFound;
}
} // namespace DocumentFiles
