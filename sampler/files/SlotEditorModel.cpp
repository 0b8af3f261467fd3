/*
 * Holds one slot's values while its editor is open and keeps the tempo, the beat count and the
 * range consistent with one another. The constructor reads a tile's working copy. Each START, END,
 * tempo or beats edit first limits its own value, then calls couple(), which picks a rule by the
 * held fix state and re-derives the rest, running one more pass at most. Range edits go through
 * placeStart and placeEnd, which keep START and END inside the source and minRangeMs apart.
 * store() reads the file once more and writes every value into a document record at once.
 */
#include "sampler/files/SlotEditorModel.h"

#include "sampler/files/SampleGain.h"
#include "sampler/files/SampleWavInfo.h"
#include "sampler/files/SlotTime.h"

#include <cmath>
#include <limits>

namespace
{
    // The beat lengths at the tempo limits, in milliseconds: 60 / 999.99 BPM and 60 / 40 BPM.
    constexpr double shortestBeatMs = 60.0006, longestBeatMs = 1500.0;

    // Tempi are hundredths of a BPM, so the limits read as 40.00 and 999.99 BPM.
    bool isKnownTempo (int tempo)
    {
        return tempo >= SlotEditorModel::minTempo && tempo <= SlotEditorModel::maxTempo;
    }

    SlotFixState fixStateFromRecord (int32_t value)
    {
        // Any stored value other than 1 or 2 reads as nothing held.
        return value == 1 ? SlotFixState::beats : value == 2 ? SlotFixState::tempo : SlotFixState::none;
    }

    juce::String numberText (const juce::String& text)
    {
        // Signs, commas and letters go alike: "-1,5" becomes "15", and "unknown" becomes empty,
        // which reads as 0.
        return text.retainCharacters ("0123456789.");
    }
}

SlotEditorModel::SlotEditorModel (const SamplerSlot& record, int index, double bankTotalSeconds)
    : slotIndex (index), bankTotalAtOpening (bankTotalSeconds)
{
    path = getSlotPath (record);

    if (hasSource())
    {
        sourceLengthMs = juce::jmax (0.0, SlotTime::sourceLengthMs (record));
        const auto range = SlotTime::rangeMs (record);
        // END is clamped first so that START can be bounded by it; a record whose range runs past
        // its source is cut to the source.
        endMs = juce::jlimit (0.0, sourceLengthMs, range.endMs);
        startMs = juce::jlimit (0.0, endMs, range.startMs);
    }

    gainIndex = juce::jlimit (0, 255, (int) record.gainIndex);
    tempo = isKnownTempo (record.tempo) ? record.tempo : 0;
    // A looping record opens as one-shot when it has no known tempo or sits on a slot that may not
    // loop.
    looping = record.loop != 0 && tempo != 0 && mayLoop();
    fixState = fixStateFromRecord (record.fixState);

    if (tempo != 0)
        beatsFromRange();

    // Kept so getProjectedBankTotal can swap this slot's opening range for its current one.
    rangeSecondsAtOpening = rangeSeconds();
}

//==============================================================================
float SlotEditorModel::getGainAmplitude() const
{
    return gainIndexToAmplitude (gainIndex);
}

double SlotEditorModel::getProjectedBankTotal() const
{
    // For example, a bank at 10 s whose slot opened with 2 s and now spans 3 s projects 11 s.
    return bankTotalAtOpening - rangeSecondsAtOpening + rangeSeconds();
}

juce::String SlotEditorModel::formatMilliseconds (double ms)
{
    // Negatives show as zero, and times past the int range are capped before rounding, so 83456.4
    // ms gives "1:23.456".
    const auto total = juce::jmax (0, juce::roundToInt (juce::jmin (ms, (double) std::numeric_limits<int>::max())));
    return juce::String::formatted ("%d:%02d.%03d", total / 60000, (total / 1000) % 60, total % 1000);
}

double SlotEditorModel::parseMilliseconds (const juce::String& text)
{
    const auto colon = text.indexOfChar (':');

    // Without a colon the text is plain seconds, so "2.5" gives 2500 ms. With one, "1:23.5" gives
    // (60 + 23.5) × 1000 = 83500 ms.
    if (colon < 0)
        return numberText (text).getDoubleValue() * 1000.0;

    const auto minutes = numberText (text.substring (0, colon)).getDoubleValue();
    const auto seconds = numberText (text.substring (colon + 1)).getDoubleValue();
    return (minutes * 60.0 + seconds) * 1000.0;
}

juce::String SlotEditorModel::getTempoText() const
{
    // 12000 shows as "120.00" and 4005 as "40.05".
    return tempo == 0 ? juce::String ("unknown") : juce::String::formatted ("%d.%02d", tempo / 100, tempo % 100);
}

juce::String SlotEditorModel::getBeatsText() const
{
    return beats == 0 ? juce::String ("unknown BEAT") : juce::String (beats, 2) + " BEAT";
}

juce::String SlotEditorModel::getLengthText() const
{
    // Told from the times as they are shown, so the three labels always agree.
    const auto ms = juce::jmax (0, juce::roundToInt (parseMilliseconds (getEndText()) - parseMilliseconds (getStartText())));
    return juce::String::formatted ("Time:%03d:%02d.%03d", ms / 60000, (ms / 1000) % 60, ms % 1000);
}

juce::String SlotEditorModel::getTimeSpaceText() const
{
    const auto maxBankSeconds = maxSampleMilliseconds / 1000.0;
    // Never shown below zero, even when the projected total exceeds the bank's capacity.
    return "Time Space:" + juce::String (juce::jmax (0.0, maxBankSeconds - getProjectedBankTotal()), 3) + "sec";
}

juce::String SlotEditorModel::getGainText() const
{
    const auto db = 20.0 * std::log10 ((double) getGainAmplitude());
    // Only gains above unity get a written plus; below unity the minus comes from the number
    // itself.
    return (gainIndex > unityGainIndex ? "GAIN:+" : "GAIN:") + juce::String (db, 1) + "dB";
}

//==============================================================================
void SlotEditorModel::chooseFixState (SlotFixState newState)
{
    // Only a known value can be held.
    const bool known = newState == SlotFixState::tempo ? tempo != 0 : beats > 0;

    // A switch needs a value already held and a known target, so the buttons can neither start nor
    // end a hold.
    if (fixState != SlotFixState::none && newState != SlotFixState::none && known)
        fixState = newState;
}

void SlotEditorModel::setLooping (bool shouldLoop)
{
    // The same rule as at opening: no loop without a known tempo, and none on a slot that may not
    // loop.
    looping = shouldLoop && tempo >= 1 && mayLoop();
}

void SlotEditorModel::clearSource()
{
    path.clear();
    sourceLengthMs = startMs = endMs = 0;
    // forgetTempo also drops the held value and the loop.
    forgetTempo();
    gainIndex = unityGainIndex;
}

SampleFileAcceptance SlotEditorModel::loadFile (const juce::File& file)
{
    auto accepted = SampleFileAcceptance::check (file, true);

    if (! accepted.isAccepted())
        return accepted;

    path = accepted.path;
    sourceLengthMs = SlotTime::framesToMs (accepted.frames, accepted.sampleRate);
    startMs = 0;
    endMs = sourceLengthMs;
    tempo = isKnownTempo (accepted.tempo) ? accepted.tempo : 0;
    looping = accepted.loop != 0 && tempo != 0 && mayLoop();

    // As for a file dropped on a tile: a tempo in the file is the value to hold.
    if (tempo != 0)
    {
        fixState = SlotFixState::tempo;
        beatsFromRange();
    }
    else
    {
        // No tempo in the file means nothing is held and the beats and loop are cleared.
        forgetTempo();
    }

    return accepted;
}

void SlotEditorModel::setStart (double ms)
{
    // A NaN is taken as 0 before the range is limited.
    if (std::isnan (ms))
        ms = 0;

    placeStart (ms);
    couple (Control::start, true);
}

void SlotEditorModel::setEnd (double ms)
{
    if (std::isnan (ms))
        ms = 0;

    placeEnd (ms);
    couple (Control::end, true);
}

void SlotEditorModel::typeTempo (const juce::String& text)
{
    const auto number = numberText (text);

    if (number.isEmpty())
    {
        // Text with no digits, such as "unknown", means the tempo is unknown.
        tempo = 0;
    }
    else
    {
        // Rounded, not cut: 999.99 is 99998.999... in binary and must stay 99999.
        const auto bpm = juce::jlimit (minTempo / 100.0, maxTempo / 100.0, number.getDoubleValue());
        tempo = juce::roundToInt (bpm * 100.0);
    }

    if (tempo == 0)
        looping = false;

    couple (Control::tempo, true);
}

void SlotEditorModel::typeBeats (const juce::String& text)
{
    const auto value = numberText (text).getDoubleValue();
    // Infinite or NaN values count as unknown; a minus sign never arrives, because numberText
    // drops it.
    beats = std::isfinite (value) ? value : 0.0;
    couple (Control::beats, true);
}

bool SlotEditorModel::setGainIndex (int newIndex)
{
    // Without a source the knob has nothing to act on, so the gain goes back to unity.
    if (! hasSource())
    {
        gainIndex = unityGainIndex;
        return false;
    }

    gainIndex = juce::jlimit (0, 255, newIndex);
    return true;
}

//==============================================================================
SlotEditorModel::StoreResult SlotEditorModel::store (SamplerSlot& record) const
{
    // A relative path yields an empty File, which fails the extension check below.
    const juce::File file (juce::File::isAbsolutePath (path) ? path : juce::String());
    double frames = 0;
    int sampleRate = unitSampleRate;

    // Frames and sample rate are taken from this read, not from the editor's source length.
    const auto check = SampleFileAcceptance::hasWavExtension (file) && slotPathFits (path)
                         ? readSampleWavInfo (file, nullptr, nullptr, &frames, false, &sampleRate)
                         : sampleWavNotAFile;

    if (check != sampleWavOk)
    {
        // OK on a slot whose sample cannot be reached just now drops nothing: the slot still names
        // its file and comes back once the file is there. Only a file the user chose is refused.
        if (path.isNotEmpty() && path == getSlotPath (record))
            return StoreResult::kept;

        initSamplerSlot (record);
        return check == sampleWavNotAFile ? StoreResult::cleared : StoreResult::clearedUnsupported;
    }

    setSlotPath (record, path);
    // The range goes in through setSamplerSlotRange from the editor's milliseconds.
    record.length = (int32_t) juce::jlimit (0.0, (double) std::numeric_limits<int32_t>::max(), std::round (frames));
    record.sampleRate = sampleRate;
    setSamplerSlotRange (record, startMs, endMs);
    record.fixState = (int32_t) fixState;
    record.gainIndex = gainIndex;
    record.loop = looping ? 1 : 0;
    record.tempo = tempo;
    return StoreResult::stored;
}

//==============================================================================
void SlotEditorModel::couple (Control changed, bool mayRunAgain)
{
    // A held value that is unknown holds nothing.
    auto held = fixState;

    // Beats held at 0 still route a typed beat count to coupleWithBeatsHeld, where 0 forgets the
    // tempo. A tempo held at 0 still routes START, END and tempo edits to coupleWithTempoHeld,
    // which forgets it.
    if ((held == SlotFixState::beats && beats <= 0 && changed != Control::beats)
         || (held == SlotFixState::tempo && tempo == 0 && changed == Control::beats))
        held = SlotFixState::none;

    switch (held)
    {
        case SlotFixState::none:   coupleWithNothingHeld (changed); break;
        case SlotFixState::beats:  coupleWithBeatsHeld (changed, mayRunAgain); break;
        case SlotFixState::tempo:  coupleWithTempoHeld (changed); break;
    }

    // Afterwards an unknown tempo ends looping and any hold on the tempo, and an unknown beat
    // count ends a hold on the beats.
    if (tempo == 0)
    {
        looping = false;

        if (fixState == SlotFixState::tempo)
            fixState = SlotFixState::none;
    }

    if (beats <= 0 && fixState == SlotFixState::beats)
        fixState = SlotFixState::none;
}

void SlotEditorModel::coupleWithNothingHeld (Control changed)
{
    // With nothing held, a typed tempo or beat count becomes the held value and derives the other
    // one; a moved START or END changes neither.
    if (changed == Control::tempo)
    {
        if (tempo != 0)
        {
            fixState = SlotFixState::tempo;
            beatsFromRange();
        }
        else
        {
            beats = 0;
        }
    }
    else if (changed == Control::beats)
    {
        if (beats != 0)
        {
            fixState = SlotFixState::beats;
            tempoFromBeats();
        }
        else
        {
            tempo = 0;
        }
    }
}

void SlotEditorModel::coupleWithBeatsHeld (Control changed, bool mayRunAgain)
{
    switch (changed)
    {
        case Control::start:
        case Control::end:
            restoreRangeForBeats (changed, mayRunAgain);
            break;

        case Control::tempo:
        {
            // No tempo: the beats and the range give it back.
            if (tempo == 0)
            {
                restoreRangeForBeats (Control::end, mayRunAgain);
                break;
            }

            // For example, at 12000 (120 BPM) a beat is 0.5 s, so 4 beats put END 2000 ms after
            // START.
            const auto wantedEnd = startMs + beatSeconds() * beats * 1000.0;

            // The re-run is allowed on a first pass only, so the second pass cannot loop back
            // here.
            if (wantedEnd > sourceLengthMs)
            {
                placeEnd (sourceLengthMs);

                // The beats do not fit at this tempo: the tempo follows the range that there is.
                if (mayRunAgain)
                    couple (Control::end, false);
            }
            else
            {
                placeEnd (wantedEnd);
            }
            break;
        }

        case Control::beats:
            if (beats == 0)
                forgetTempo();
            else
                tempoFromBeats();
            break;
    }
}

void SlotEditorModel::coupleWithTempoHeld (Control changed)
{
    if (changed == Control::beats && beats != 0)
    {
        // For example, a held 120 BPM and 8 beats want 4000 ms. From START 0 on a 3000 ms source,
        // END stops at 3000, and the beats recomputed below become 6.
        placeEnd (juce::jmin (startMs + beatSeconds() * beats * 1000.0, sourceLengthMs));
    }

    // Whatever moved, the beats are what the range holds at the held tempo.
    if (tempo != 0)
        beatsFromRange();
    else
        forgetTempo();
}

void SlotEditorModel::tempoFromBeats()
{
    // For example, 4 beats over 2 s give 4 × 60 / 2 = 120 BPM, stored as 12000.
    const auto rounded = roundedTempoForBeats();

    if (rounded >= minTempo && rounded <= maxTempo)
    {
        tempo = (int) rounded;
        return;
    }

    // Outside the limits the tempo sticks at the nearer one and END moves to fit the beats there.
    // If the source is too short, END stops at its end and the beats follow the range.
    tempo = rounded < minTempo ? minTempo : maxTempo;
    const auto wantedEnd = startMs + beatSeconds() * beats * 1000.0;

    if (wantedEnd > sourceLengthMs)
    {
        placeEnd (sourceLengthMs);
        beatsFromRange();
    }
    else
    {
        placeEnd (wantedEnd);
    }
}

void SlotEditorModel::restoreRangeForBeats (Control moved, bool mayRunAgain)
{
    // Within the limits only the tempo follows the new range, and the range stays where the user
    // put it.
    const auto rounded = roundedTempoForBeats();

    if (rounded >= minTempo && rounded <= maxTempo)
    {
        tempo = (int) rounded;
        return;
    }

    // Out of the tempo limits: the range goes back to what the beats take at the nearest limit.
    tempo = rounded < minTempo ? minTempo : maxTempo;
    // For example, 4 beats squeezed into 200 ms would be 1200 BPM. The tempo stays at 99999, which
    // needs 4 × 60.0006 ≈ 240.0024 ms, so START goes back to END minus that span.
    const auto needed = beatSeconds() * beats * 1000.0;
    // The span counts as unreachable when it is under minRangeMs or its beats fall outside the
    // beat lengths at the tempo limits. The 1 + 1e-12 factor allows for rounding at the long end.
    const bool reachable = needed >= minRangeMs
                        && needed >= beats * shortestBeatMs
                        && needed <= beats * longestBeatMs * (1.0 + 1e-12);
    // The end the user moved is the one set back, so the other end stays put.
    const auto span = juce::jmax (needed, minRangeMs);

    // A range too short to hold even one step runs the coupling once more from where it landed; a
    // second pass ends there, so a tiny beat count cannot bounce the range for ever.
    if (moved == Control::start)
    {
        const auto before = startMs;
        placeStart (endMs - span);

        if (! reachable && mayRunAgain && startMs != before)
            couple (Control::start, false);
    }
    else
    {
        const auto before = endMs;
        placeEnd (startMs + span);

        if (! reachable && mayRunAgain && endMs != before)
            couple (Control::end, false);
    }
}

void SlotEditorModel::forgetTempo()
{
    fixState = SlotFixState::none;
    tempo = 0;
    beats = 0;
    looping = false;
}

void SlotEditorModel::beatsFromRange()
{
    // An unknown tempo makes the beat count unknown too.
    beats = tempo > 0 ? rangeSeconds() / beatSeconds() : 0.0;
}

double SlotEditorModel::roundedTempoForBeats() const
{
    const auto range = rangeSeconds();

    // An empty range gives infinity, which fails every limit check and so lands on maxTempo.
    if (range <= 0)
        return std::numeric_limits<double>::infinity();

    return std::round (beats * 60.0 / range * 100.0);
}

void SlotEditorModel::placeStart (double ms)
{
    // START stays between 0 and minRangeMs before END; on a range already shorter than that, START
    // is pinned at 0.
    startMs = juce::jlimit (0.0, juce::jmax (0.0, endMs - minRangeMs), ms);
}

void SlotEditorModel::placeEnd (double ms)
{
    // END stays within the source and at least minRangeMs past START. A source shorter than that
    // puts END at the source's end: START 0 on a 5 ms source gives 5.
    endMs = juce::jlimit (juce::jmin (startMs + minRangeMs, sourceLengthMs), sourceLengthMs, ms);
}
