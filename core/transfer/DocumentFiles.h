#pragma once

#include "core/DeviceSettings.h"
#include "core/UserMessage.h"

#include <juce_core/juce_core.h>

/** What saving and loading "*.RSD" documents need from the rest of the program: alerts, the
    sampler's temporary files, and refreshing what shows the document. */
class DocumentFileHost
{
public:
    virtual ~DocumentFileHost() = default;

    virtual void showAlert (UserMessage message, AlertKind kind) = 0;

    /** Builds every slot's temporary file (a modal job). */
    virtual void buildTemporaryFiles() = 0;

    /** The prepared temporary file of a slot, or File() when the slot has none. */
    virtual juce::File temporaryFileForSlot (int slotIndex) = 0;

    /** A loaded document replaced the values behind the effect panel. */
    virtual void refreshPanel() = 0;

    /** The slots of a loaded document were restored: the sampler mirrors them again. */
    virtual void samplesReloaded() = 0;
};

namespace DocumentFiles
{
    /** Documents larger than this are not documents. */
    constexpr juce::int64 maximumDocumentBytes = 16 * 1024 * 1024;

    /** "Sampler%d%d.wav" for bank and slot 1..4. */
    juce::String sampleFileName (int bank, int slot);

    /** The folder beside a document that holds its sample files. */
    juce::File sampleFolderFor (const juce::File& documentFile);

    enum class SaveOutcome
    {
        failed,         // the document or a sample file could not be written: "Saving has failed."
        saved,          // the document and the sample of every used slot: "Saving completed."
        samplesKept     // the document was written, but a used slot had no prepared file (its sample is
                        // unreachable): its copy beside the document was left exactly as it was
    };

    /** Writes the document and its sample files and shows the outcome. A sample file beside the
        document is deleted only for a slot that is empty, and never replaced when it is the very file
        the slot reads its sample from. */
    SaveOutcome saveSettingsFile (const DeviceSettings& document, const juce::File& file, DocumentFileHost& host);

    /** Reads a document into `document` (applied only when it parsed) and restores its samples;
        shows the outcome; false when nothing was applied. */
    bool loadSettingsFile (DeviceSettings& document, const juce::File& file, DocumentFileHost& host);

    /** Finds each used slot's sample at its stored path, else beside the document: that copy is taken
        whole and at 0 dB, as it already holds the slot's range and gain. A slot whose file is found
        nowhere keeps its whole record (it comes back once the file is reachable again) and the result
        becomes false. documentFile may be File(). */
    bool loadSamplerWavFiles (DeviceSettings& document, const juce::File& documentFile);
}
