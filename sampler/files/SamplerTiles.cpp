/*
 * Keeps a working copy of every tile's slot record beside the document and answers the sampler
 * window's questions about the tiles: labels, bank gauges, over-limit marks, which tiles are
 * unavailable and where arrow keys land. Each edit that changes a slot writes the document record
 * and the working copy together, so the two stay alike. This includes editor stores, tile drags
 * and drops, file drops and clears. Bank totals are not computed here: they are only stored
 * through setBankTotal and read back.
 */
#include "sampler/files/SamplerTiles.h"

#include "sampler/files/SlotTime.h"

#include <cmath>

namespace
{
    constexpr const char* noValue = "---";

    // Left and right wrap around the selectable tiles, so a step past the last one lands on the
    // first.
    int stepNext (int i)        { return (i + 1) % SamplerTiles::numSelectable; }
    int stepPrevious (int i)    { return (i + SamplerTiles::numSelectable - 1) % SamplerTiles::numSelectable; }

    // Down moves one bank row. The last unit slot wraps to slot 0, and a tile past the unit slots
    // goes to the next column of the first row, (i + 1) % slotsPerBank.
    int stepBelow (int i)
    {
        if (i == numUnitSlots - 1)
            return 0;

        if (i >= numUnitSlots)
            return (i + 1) % slotsPerBank;

        return i + slotsPerBank;
    }

    // Up walks the same links backwards. Slot 0 goes to the last unit slot, any other first-row
    // slot goes to the tile past the unit slots one column to its left, and every other slot goes
    // one row up.
    int stepAbove (int i)
    {
        if (i == 0)
            return numUnitSlots - 1;

        if (i < slotsPerBank)
            return numUnitSlots + i - 1;

        return i - slotsPerBank;
    }

    // An empty record at unity gain: the state emptySlot leaves in both the tile and the document.
    SamplerSlot emptyTileRecord()
    {
        SamplerSlot slot {};
        slot.gainIndex = unityGainIndex;
        return slot;
    }
}

SamplerTiles::SamplerTiles()
{
    for (auto& slot : working)
        initSamplerSlot (slot);
}

//==============================================================================
const SamplerSlot& SamplerTiles::getWorkingCopy (int index) const
{
    // Debug builds stop on a bad index, while release builds clamp it so a stray index reads the
    // nearest tile rather than past the array.
    jassert (index >= 0 && index < numTiles);
    return working[(size_t) juce::jlimit (0, numTiles - 1, index)];
}

void SamplerTiles::setWorkingCopy (int index, const SamplerSlot& record)
{
    jassert (index >= 0 && index < numTiles);
    working[(size_t) juce::jlimit (0, numTiles - 1, index)] = record;
}

juce::String SamplerTiles::slotName (int index)
{
    // Bank and slot are both counted from 1, as index / slotsPerBank + 1 and index % slotsPerBank
    // + 1.
    return "BANK" + juce::String (index / slotsPerBank + 1) + "-SLOT" + juce::String (index % slotsPerBank + 1);
}

//==============================================================================
double SamplerTiles::getBankTotal (int bank) const
{
    return bank >= 0 && bank < numSamplerBanks ? bankTotals[(size_t) bank] : 0.0;
}

void SamplerTiles::setBankTotal (int bank, double seconds)
{
    if (bank >= 0 && bank < numSamplerBanks)
        bankTotals[(size_t) bank] = seconds;
}

// Proportional and truncated: at half of maxBankSeconds a 100-pixel gauge fills 50 pixels. A total
// of zero or below draws nothing, and anything over the limit fills the gauge.
int SamplerTiles::gaugePixels (double totalSeconds, int fullPixels)
{
    if (totalSeconds > maxBankSeconds)
        return fullPixels;

    return totalSeconds > 0 ? (int) (totalSeconds * fullPixels / maxBankSeconds) : 0;
}

bool SamplerTiles::isUnavailable (int index) const
{
    const auto bank = bankOf (index);
    // An empty slot in a full bank cannot take a sample. Tiles outside every bank (bankOf below 0)
    // are never unavailable.
    return bank >= 0 && slotPathIsEmpty (getWorkingCopy (index)) && isBankFull (bank);
}

bool SamplerTiles::isOverLimitTile (int index) const
{
    const auto bank = bankOf (index);

    if (bank < 0)
        return false;

    // Counted as the bank totals are, so the mark, the gauge and the dimmed tiles never disagree.
    double sum = 0;

    // Only the slot whose time first pushes the running sum over the limit is marked. With slot
    // times a, b, c, where a + b fits and a + b + c does not, the third slot is marked and the
    // fourth is not, whatever it holds.
    for (int i = bank * slotsPerBank; i < (bank + 1) * slotsPerBank; ++i)
    {
        sum += SlotTime::bankSeconds (working[(size_t) i]);

        if (sum > maxBankSeconds)
            return i == index;
    }

    return false;
}

juce::String SamplerTiles::getOverLimitText (int index) const
{
    if (! isOverLimitTile (index))
        return {};

    // The excess is taken from the stored bank total, to two decimals, not from the running sum in
    // isOverLimitTile.
    return "OVER " + juce::String (getBankTotal (bankOf (index)) - maxBankSeconds, 2) + "sec";
}

//==============================================================================
juce::String SamplerTiles::getFileNameText (int index) const
{
    const auto path = getSlotPath (getWorkingCopy (index));

    if (path.isEmpty())
        return noValue;

    // A document from another machine may carry a path this system does not read as one.
    if (juce::File::isAbsolutePath (path))
        return juce::File (path).getFileName();

    // Cuts after the last forward or back slash, so either separator yields the bare name.
    return path.fromLastOccurrenceOf ("/", false, false).fromLastOccurrenceOf ("\\", false, false);
}

juce::String SamplerTiles::getLengthText (int index) const
{
    const auto ms = SlotTime::shownRangeMs (getWorkingCopy (index));
    return ms < 0 ? juce::String (noValue) : juce::String (ms / 1000.0, 2) + "sec";
}

juce::String SamplerTiles::getPlayModeText (int index) const
{
    const auto& slot = getWorkingCopy (index);

    if (SlotTime::shownRangeMs (slot) < 0)
        return noValue;

    return slot.loop != 0 ? "LOOP" : "ONE-SHOT";
}

//==============================================================================
int SamplerTiles::stepOver (int current, int (*step) (int)) const
{
    // The start is clamped into the selectable tiles. When every step lands on an unavailable
    // tile, the caller's own value comes back unchanged.
    auto i = juce::jlimit (0, numSelectable - 1, current);

    // The fifth row is always available, so this ends long before the bound.
    for (int tries = 0; tries < numSelectable; ++tries)
    {
        i = step (i);

        if (! isUnavailable (i))
            return i;
    }

    return current;
}

int SamplerTiles::nextSlot (int current) const       { return stepOver (current, stepNext); }
int SamplerTiles::previousSlot (int current) const   { return stepOver (current, stepPrevious); }
int SamplerTiles::slotAbove (int current) const      { return stepOver (current, stepAbove); }
int SamplerTiles::slotBelow (int current) const      { return stepOver (current, stepBelow); }

//==============================================================================
bool SamplerTiles::canOpenEditor (int index) const
{
    // Only unit slots open the editor; the tiles past them and the delete tile never do.
    return index >= 0 && index < numUnitSlots && ! isUnavailable (index);
}

bool SamplerTiles::canStartDrag (int index) const
{
    return index >= 0 && index < deleteTile && ! isUnavailable (index);
}

std::unique_ptr<SlotEditorModel> SamplerTiles::createEditorModel (int index) const
{
    if (! canOpenEditor (index))
        return nullptr;

    return std::make_unique<SlotEditorModel> (getWorkingCopy (index), index, getBankTotal (bankOf (index)));
}

SlotEditorModel::StoreResult SamplerTiles::storeEditor (const SlotEditorModel& editor, DeviceSettings& document)
{
    const auto index = editor.getSlotIndex();
    auto& record = samplerSlot (document, index);
    const auto result = editor.store (record);
    // The tile mirrors the document record whatever store() answered, so a stored, kept or cleared
    // slot shows exactly as the document now holds it.
    setWorkingCopy (index, record);
    return result;
}

bool SamplerTiles::acceptsTileDrop (int source, int target) const
{
    if (! canStartDrag (source) || target < 0 || target >= numTiles || source == target)
        return false;

    // An unavailable target is accepted only from its own bank, since a move within a full bank
    // leaves its count of filled slots as it was.
    return ! isUnavailable (target) || bankOf (target) == bankOf (source);
}

bool SamplerTiles::dropTile (int source, int target, bool copy, DeviceSettings& document)
{
    if (! acceptsTileDrop (source, target))
        return false;

    auto& from = working[(size_t) source];
    auto& to = working[(size_t) target];

    // A copy needs a source with a sample and an available target. Otherwise the drop swaps the
    // two tiles, so copying an empty tile, or copying onto an unavailable one, moves rather than
    // duplicates.
    if (target == deleteTile)
        emptySlot (source, document);
    else if (copy && from.length != 0 && ! isUnavailable (target))
        to = from;
    else
        std::swap (from, to);

    // Every working copy is written back, so after any drop the document's records match the
    // tiles.
    for (int i = 0; i < numTiles; ++i)
        samplerSlot (document, i) = working[(size_t) i];

    return true;
}

void SamplerTiles::clearSlot (int index, DeviceSettings& document)
{
    // The delete tile and indices outside the tiles are ignored.
    if (index >= 0 && index < deleteTile)
        emptySlot (index, document);
}

void SamplerTiles::emptySlot (int index, DeviceSettings& document)
{
    working[(size_t) index] = emptyTileRecord();
    samplerSlot (document, index) = emptyTileRecord();
}

bool SamplerTiles::FileDrop::needsRun() const noexcept
{
    using Verdict = SampleFileAcceptance::Verdict;
    const auto verdict = acceptance.verdict;
    // Only a drop that was not refused and came back accepted, not a file, or unsupported asks for
    // a run.
    return ! refused && (verdict == Verdict::accepted || verdict == Verdict::notAFile || verdict == Verdict::unsupported);
}

SamplerTiles::FileDrop SamplerTiles::dropFile (int index, const juce::File& file, DeviceSettings& document)
{
    FileDrop drop;

    // Refused before any file check: outside the slots, on the delete tile, or on an empty slot of
    // a full bank.
    if (index < 0 || index >= deleteTile || isUnavailable (index))
    {
        drop.refused = true;
        return drop;
    }

    drop.acceptance = SampleFileAcceptance::check (file, true);

    // A rejected file leaves the document and the tile untouched; the verdict goes back in drop.
    if (! drop.acceptance.isAccepted())
        return drop;

    const auto& accepted = drop.acceptance;
    auto& record = samplerSlot (document, index);
    setSlotPath (record, accepted.path);
    // The slot loops only where it may loop and the file asks for it. A tempo from the file
    // becomes the held value, and the tile's gain survives the new sample.
    record.loop = mayLoop (index) && accepted.loop != 0 ? 1 : 0;
    record.tempo = accepted.tempo;
    record.fixState = (int32_t) (accepted.tempo != 0 ? SlotFixState::tempo : SlotFixState::none);
    record.gainIndex = getWorkingCopy (index).gainIndex;
    // A 0..0 range stands for the whole sample. Frames are rounded and clamped to the int32 range.
    record.start = 0;
    record.end = 0;
    record.length = (int32_t) juce::jlimit (0.0, 2147483647.0, std::round (accepted.frames));
    record.sampleRate = accepted.sampleRate;
    setWorkingCopy (index, record);
    return drop;
}
