#pragma once

#include "core/DeviceSettings.h"

#include <bitset>
#include <map>
#include <juce_core/juce_core.h>

/** Slot records that read their sample from the sample files of the card an export is about to
    write. Once the export has written over such a file, the record would describe another sound: its
    range and gain applied a second time to a file that already carries them, or another slot's
    sample. So the records are noted before the export (afterwards a replaced file is a new file and
    a deleted one is none), and described afresh after it: each reads its own slot's new card file,
    whole and at 0 dB, as importing that file describes it, and keeps only its fix state. That file
    holds the very sound the slot had, so nothing the user hears changes.
*/
class CardSampleSources
{
public:
    /** cardRoot is the mount point of the card the export writes. */
    explicit CardSampleSources (const juce::File& cardRoot);

    /** Before the export: notes which of the card's 16 sample files the record reads, if any. */
    void note (const SamplerSlot& record);

    /** After it, for a record noted before: a record of unit slot `index` that reads a card file the
        export replaced or deleted (`replaced`, by unit slot) is described as its own slot's card file,
        when the export wrote that file. Anything else, a slot whose own file was kept among it, stays
        exactly as it is. */
    void redescribe (SamplerSlot& record, int index, const std::bitset<numUnitSlots>& replaced) const;

private:
    juce::File cardFileOf (int index) const;

    juce::File cardRoot;
    std::map<juce::String, int> cardSlotOfPath;     // a noted path: the unit slot whose card file it is, or -1

    JUCE_DECLARE_NON_COPYABLE (CardSampleSources)
};
