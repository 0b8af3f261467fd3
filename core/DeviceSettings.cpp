/*
 * Builds, resets and edits the flat DeviceSettings block. createDeviceSettings allocates a zeroed
 * block on the heap and runs initDeviceSettings, which puts every sampler slot of every XPad
 * record into its empty state at 0 dB and 48000 Hz. resetDeviceSettings then writes factory values
 * over a block, optionally carrying the Sampler record across the wipe. The path helpers move text
 * between juce::String and each slot's fixed UTF-16 buffer, replacing values UTF-16 cannot carry
 * with U+FFFD. setSamplerSlotRange turns milliseconds into frames using the slot's own sampleRate.
 */
#include "core/DeviceSettings.h"

#include <cmath>
#include <cstring>

void initSamplerSlot (SamplerSlot& slot)
{
    // Only the first code unit is cleared; units after it keep whatever they held, and no path
    // helper reads past the first terminator.
    slot.filePath[0] = 0;
    slot.start = 0;
    slot.end = 0;
    slot.length = 0;
    slot.loop = 0;
    slot.tempo = 0;
    slot.fixState = 0;
    slot.gainIndex = unityGainIndex;
    slot.sampleRate = 48000;
    slot.loopPresent = 0;
    slot.tempoPresent = 0;
}

void initXPadEffectRecord (XPadEffectRecord& record)
{
    // Only the slots are set; the values array stays as it was, which is all zero when reached
    // from createDeviceSettings.
    for (auto& slot : record.slots)
        initSamplerSlot (slot);
}

void initDeviceSettings (DeviceSettings& document)
{
    for (auto& record : document.xpad)
        initXPadEffectRecord (record);
}

std::unique_ptr<DeviceSettings> createDeviceSettings()
{
    auto document = std::make_unique<DeviceSettings>();   // value-initialised: all zero
    // This initialises and does not reset: every value outside the sampler slots stays 0 until
    // resetDeviceSettings is called.
    initDeviceSettings (*document);
    return document;
}

namespace
{
// Value indices inside the records, as the unit numbers them.
constexpr int echoTime1 = 2;

// Writes 2, 3, 4 and 5 into indices 2..5 of the record.
void setEchoTimes (int32_t* record)
{
    for (int i = 0; i < 4; ++i)
        record[echoTime1 + i] = 2 + i;
}
} // namespace

void resetDeviceSettings (DeviceSettings& document, bool keepSampler)
{
    document.isolateLock = 0;
    document.sceneLock = 0;
    std::memset (document.isolate, 0, sizeof (document.isolate));
    std::memset (document.scene, 0, sizeof (document.scene));
    std::memset (document.release, 0, sizeof (document.release));

    // The copy lives on the heap because one XPadEffectRecord is 41924 bytes.
    std::unique_ptr<XPadEffectRecord> kept;
    if (keepSampler)
    {
        kept = std::make_unique<XPadEffectRecord>();
        initXPadEffectRecord (*kept);
        *kept = document.xpad[XPadEffect::sampler];
    }

    // This wipes the slot paths along with everything else, so the Sampler record has to be copied
    // out before and put back after.
    std::memset (document.xpad, 0, sizeof (document.xpad));

    if (kept != nullptr)
        document.xpad[XPadEffect::sampler] = *kept;

    auto& iso = document.isolate[IsolateEffect::isolator];
    // Values 1..6 of the isolator alternate 3, 2, 3, 2, 3, 2.
    iso[1] = 3; iso[2] = 2; iso[3] = 3; iso[4] = 2; iso[5] = 3; iso[6] = 2;

    for (auto effect : { SceneEffect::bpfEcho, SceneEffect::hpfEcho, SceneEffect::lpfEcho })
    {
        setEchoTimes (document.scene[effect]);
        document.scene[effect][7] = 1;
        document.scene[effect][8] = 2;
    }

    // Echo gets value 1 = 1 and the echo times, but not values 7 and 8.
    document.scene[SceneEffect::echo][1] = 1;
    setEchoTimes (document.scene[SceneEffect::echo]);
    document.scene[SceneEffect::noise][7] = 1;
    document.scene[SceneEffect::noise][8] = 2;
    for (auto effect : { SceneEffect::spiralUp, SceneEffect::spiralDown, SceneEffect::crushEcho })
        setEchoTimes (document.scene[effect]);
    document.scene[SceneEffect::reverbDown][12] = 1;

    // Fills values 1..3 of one release record.
    auto setAreas = [&] (int effect, int a0, int a1, int a2)
    {
        document.release[effect][1] = a0;
        document.release[effect][2] = a1;
        document.release[effect][3] = a2;
    };
    setAreas (ReleaseEffect::vinylBrake, 8, 5, 2);
    setAreas (ReleaseEffect::echo, 5, 3, 2);
    document.release[ReleaseEffect::echo][4] = 1;
    setAreas (ReleaseEffect::backSpin, 5, 3, 2);

    for (int drum = 0; drum < 4; ++drum)
    {
        document.xpad[XPadEffect::osc].values[4 + drum] = 3;    // gain
        document.xpad[XPadEffect::osc].values[8 + drum] = 1;    // decay
    }
    document.xpad[XPadEffect::pitch].values[2] = 11;
    document.xpad[XPadEffect::pitch].values[3] = 11;

    // Indices 16..20 are the last five of the record's 21 values.
    const int32_t positions[] = { 12, 14, 0, 3, 5 };
    for (int i = 0; i < 5; ++i)
        document.xpad[XPadEffect::xpad].values[16 + i] = positions[i];

    // This runs with keepSampler too, so kept slots 0..15 return to unity gain; slots 16..19 are
    // not touched by this loop.
    for (int i = 0; i < numUnitSlots; ++i)
        samplerSlot (document, i).gainIndex = unityGainIndex;
}

void setSamplerSlotRange (SamplerSlot& slot, double startMs, double endMs)
{
    // A reversed range clears both ends to 0, which the header defines as the whole file.
    if (endMs < startMs)
    {
        slot.start = 0;
        slot.end = 0;
        return;
    }

    // Ties go to even, as the unit's own arithmetic does; results are kept inside int32.
    auto toFrames = [&] (double ms)
    {
        // nearbyint follows the current rounding mode, ties to even by default: at 1000 Hz, 2.5 ms
        // gives 2 frames and 3.5 ms gives 4. A negative time clamps to frame 0, and a sampleRate
        // of 0 gives 0.
        const double frames = std::nearbyint ((double) slot.sampleRate * ms / 1000.0);
        return (int32_t) juce::jlimit (0.0, 2147483647.0, frames);
    };

    slot.start = toFrames (startMs);
    slot.end = toFrames (endMs);

    // With length 0 any end becomes 0.
    if (slot.end > slot.length)
        slot.end = slot.length;
}

void setSlotPath (SamplerSlot& slot, const juce::String& path)
{
    auto* units = slot.filePath;
    int count = 0;

    // Reads whole code points, so each value decides alone whether it needs one or two UTF-16
    // units.
    for (auto p = path.getCharPointer(); ! p.isEmpty();)
    {
        auto c = (uint32_t) p.getAndAdvance();

        // A string can hold values UTF-16 cannot carry (a lone surrogate, or beyond U+10FFFF from a
        // character reference or a damaged byte sequence); stored as they are, they would read back
        // as something else.
        if ((c >= 0xd800 && c < 0xe000) || c > 0x10ffff)
            c = 0xfffd;

        const int needed = c >= 0x10000 ? 2 : 1;

        // One unit stays free for the terminator, so at most 1023 units are stored; at count 1022
        // a pair needs 2, 1024 > 1023, and the loop stops rather than store half a pair.
        if (count + needed > SamplerSlot::pathCapacity - 1)
            break;

        if (needed == 2)
        {
            // U+1F600 gives v = 0xF600, so 0xD83D and then 0xDE00.
            const auto v = c - 0x10000;
            units[count++] = (char16_t) (0xd800 + (v >> 10));
            units[count++] = (char16_t) (0xdc00 + (v & 0x3ff));
        }
        else
        {
            units[count++] = (char16_t) c;
        }
    }

    units[count] = 0;
}

bool slotPathFits (const juce::String& path)
{
    // Counts the units of the whole string without a terminator and compares them with the 1023
    // that setSlotPath can store.
    const auto units = juce::CharPointer_UTF16::getBytesRequiredFor (path.getCharPointer()) / sizeof (char16_t);
    return units <= (size_t) SamplerSlot::pathCapacity - 1;
}

juce::String getSlotPath (const SamplerSlot& slot)
{
    // The block may come from anywhere (a file, the unit): never read past its end.
    int count = 0;
    // A block without a terminator yields all 1024 units.
    while (count < SamplerSlot::pathCapacity && slot.filePath[count] != 0)
        ++count;

    // One entry more than the buffer holds, so 1024 decoded values still leave room for the
    // terminator; pairs only shrink the count.
    juce::juce_wchar decoded[SamplerSlot::pathCapacity + 1];
    int length = 0;

    for (int i = 0; i < count; ++i)
    {
        uint32_t c = slot.filePath[i];

        if (c >= 0xd800 && c < 0xdc00 && i + 1 < count
             && slot.filePath[i + 1] >= 0xdc00 && slot.filePath[i + 1] < 0xe000)
        {
            // 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xd800) << 10) + (uint32_t) (slot.filePath[i + 1] - 0xdc00);
            // Skips the low unit just consumed.
            ++i;
        }
        else if (c >= 0xd800 && c < 0xe000)
        {
            c = 0xfffd;     // a lone surrogate cannot be represented in UTF-8
        }

        decoded[length++] = (juce::juce_wchar) c;
    }

    decoded[length] = 0;
    return juce::String (juce::CharPointer_UTF32 (decoded));
}

bool slotPathIsEmpty (const SamplerSlot& slot)
{
    return slot.filePath[0] == 0;
}

bool slotPathsEqual (const SamplerSlot& a, const SamplerSlot& b)
{
    // Stops at the first terminator both share, so units after it never count; two blocks without
    // any terminator are equal when all 1024 units match.
    for (int i = 0; i < SamplerSlot::pathCapacity; ++i)
    {
        if (a.filePath[i] != b.filePath[i])
            return false;
        if (a.filePath[i] == 0)
            return true;
    }
    return true;
}
