/*
 * Maps each absolute sample path noted before an export to the unit slot whose card file it is,
 * comparing files with stat rather than by name. After the export, a record is rebuilt only when
 * both its own slot and the slot it read from were replaced.
 */
#include "core/transfer/CardSampleSources.h"

#include "core/FileChecks.h"
#include "core/transfer/CardTransfer.h"

CardSampleSources::CardSampleSources (const juce::File& root)
    : cardRoot (root)
{
}

juce::File CardSampleSources::cardFileOf (int index) const
{
    return CardTransfer::sampleFileFor (cardRoot, index / slotsPerBank + 1, index % slotsPerBank + 1);
}

void CardSampleSources::note (const SamplerSlot& record)
{
    const auto path = getSlotPath (record);

    // Relative and empty paths are never noted, and a path noted once keeps its first answer.
    if (path.isEmpty() || ! juce::File::isAbsolutePath (path) || cardSlotOfPath.count (path) != 0)
        return;

    // By the file itself, not by its name: the card may be reached through a link or another spelling.
    int cardSlot = -1;

    for (int i = 0; i < numUnitSlots && cardSlot < 0; ++i)
        if (FileChecks::isSameFile (juce::File (path), cardFileOf (i)))
            cardSlot = i;

    cardSlotOfPath[path] = cardSlot;
}

void CardSampleSources::redescribe (SamplerSlot& record, int index, const std::bitset<numUnitSlots>& replaced) const
{
    if (index < 0 || index >= numUnitSlots || ! replaced[(size_t) index])
        return;

    const auto found = cardSlotOfPath.find (getSlotPath (record));

    if (found == cardSlotOfPath.end() || found->second < 0 || ! replaced[(size_t) found->second])
        return;

    auto fresh = record;

    if (CardTransfer::describeCardSample (fresh, cardFileOf (index)))
    {
        // Only the fix state survives; when the new file cannot be described, the record stays
        // untouched.
        fresh.fixState = record.fixState;
        record = fresh;
    }
}
