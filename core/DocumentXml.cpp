/*
 * Converts DeviceSettings to and from the settings text, which holds two XML parts with the same
 * root tag, version "1.0" then version "1.1". The writers compare a document with a reference and
 * emit only the values that differ, or every value when both arguments are the same object;
 * LazyElement keeps unchanged branches from being built at all. The 1.0 part is written and read
 * by walking the DocumentKeys table, with the Sampler record handled by its own code.
 * parseSettingsText locates each part by byte search, checks that it ends with its end tag, parses
 * it with DocumentXmlText and reads it into the document. SettingsWriteFlags.unit leaves out the
 * sampler data, and internal widens the sampler to all 20 slots and adds Loop and Bpm.
 */
#include "core/DocumentXml.h"

#include "core/DocumentKeys.h"
#include "core/DocumentXmlText.h"

#include <limits>
#include <string>
#include <string_view>

namespace
{
// The root tag's opening up to its version value; followed by a quoted version it marks the start
// of a part.
constexpr std::string_view markerText = "<QZT-7200 version=";
constexpr std::string_view endTagText = "</QZT-7200>";
constexpr std::string_view declarationText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
constexpr auto notFound = std::string_view::npos;
// The upper limit for Start and End, which are stored as int32.
constexpr int64_t int32Max = std::numeric_limits<int32_t>::max();

/** An element that is only created once something is added to it, so that the difference writer
    allocates nothing for the many parts of a document that did not change. */
class LazyElement
{
public:
    // Only the pointer is kept, so the text must stay valid until get() has built the element.
    explicit LazyElement (const char* nameToUse) : name (nameToUse) {}

    juce::XmlElement& get()
    {
        if (element == nullptr)
            element = std::make_unique<juce::XmlElement> (name);
        return *element;
    }

    void addInt (const char* childName, int32_t value, int32_t reference, bool sameBlock)
    {
        // With sameBlock every value is written; otherwise only one that differs from the
        // reference.
        if (sameBlock || value != reference)
            get().createNewChildElement (childName)->addTextElement (juce::String (value));
    }

    /** Hands the element to its parent when it has any children. */
    void appendTo (juce::XmlElement& parent)
    {
        // Releasing passes ownership to the parent and leaves element null, so a later get() would
        // start a fresh element.
        if (element != nullptr && element->getNumChildElements() > 0)
            parent.addChildElement (element.release());
    }

    void appendTo (LazyElement& parent)
    {
        // The parent is built only here, so a parent exists only once some child has reached it.
        if (element != nullptr && element->getNumChildElements() > 0)
            parent.get().addChildElement (element.release());
    }

private:
    // Not owned.
    const char* name;
    std::unique_ptr<juce::XmlElement> element;
};

int numSlotRows (SettingsWriteFlags flags)
{
    // Internal writing covers 20 / 4 = 5 rows, all 20 slots; otherwise 4 rows, the 16 unit slots.
    return flags.internal ? XPadEffectRecord::numSlots / slotsPerBank : numSamplerBanks;
}

/** The "1.0" part carries the Noise sliders in 0..3: the minimum is clamped, the maximum wraps to 0. */
int32_t narrowValue (const ParameterKey& key, int32_t value)
{
    // Only keys marked for the narrow range change: if that range ends at 3, a stored 7 is written
    // as 3 under clampToTop and as 0 under wrapToZero.
    if (key.narrow == ParameterKey::NarrowRange::clampToTop && value > DocumentKeys::noiseSliderNarrowMax)
        return DocumentKeys::noiseSliderNarrowMax;
    if (key.narrow == ParameterKey::NarrowRange::wrapToZero && value > DocumentKeys::noiseSliderNarrowMax)
        return 0;
    return value;
}

void writeSamplerV10 (LazyElement& xpadFx, const DeviceSettings& document, const DeviceSettings& reference,
                      SettingsWriteFlags flags)
{
    // Comparing addresses picks full output: a document passed as its own reference writes
    // everything.
    const bool same = &document == &reference;
    LazyElement samplerElement (DocumentKeys::samplerElement);

    for (int i = 0; i < numSlotRows (flags) * slotsPerBank; ++i)
    {
        const auto& d = samplerSlot (document, i);
        const auto& r = samplerSlot (reference, i);
        const auto name = DocumentKeys::slotElementName (i);
        LazyElement slotElement (name.toRawUTF8());

        // A cleared path writes no File element; the slot still reports its Start and End below,
        // so the change shows.
        if (! slotPathIsEmpty (d) && (same || ! slotPathsEqual (d, r)))
            slotElement.get().createNewChildElement ("File")->addTextElement (getSlotPath (d));

        // Values are written when either side has a path, so clearing a slot still produces its
        // values.
        if (! slotPathIsEmpty (d) || ! slotPathIsEmpty (r))
        {
            slotElement.addInt ("Start", d.start, r.start, same);
            slotElement.addInt ("End", d.end, r.end, same);

            // Loop and Bpm only go into the internal file; the unit's slot rows carry just File,
            // Start and End.
            if (flags.internal)
            {
                slotElement.addInt ("Loop", d.loop, r.loop, same);
                slotElement.addInt ("Bpm", d.tempo, r.tempo, same);
            }
        }

        // A slot with nothing written adds nothing to Sampler, and an empty Sampler adds nothing
        // to its parent.
        slotElement.appendTo (samplerElement);
    }

    samplerElement.appendTo (xpadFx);
}

std::unique_ptr<juce::XmlElement> createRoot (const char* version)
{
    auto root = std::make_unique<juce::XmlElement> (DocumentKeys::rootElement);
    root->setAttribute (DocumentKeys::versionAttribute, version);
    return root;
}

juce::String elementToText (const juce::XmlElement& element)
{
    juce::XmlElement::TextFormat format;
    // Names UTF-8 as the encoding in the declaration.
    format.customEncoding = "UTF-8";
    return DocumentXmlText::write (element, format);
}

/** Child lookup that ignores letter case, as texts from older writers may differ in it. */
const juce::XmlElement* findChild (const juce::XmlElement& parent, juce::StringRef name)
{
    // Linear scan; the first match in document order wins.
    for (auto* child : parent.getChildIterator())
        if (child->getTagName().equalsIgnoreCase (name))
            return child;
    return nullptr;
}

/** Leading blanks, an optional sign, then digits up to the first other character; no digits is 0.
    Saturates instead of wrapping, so a huge number is out of range rather than some small value. */
int64_t parseDecimal (const juce::String& text)
{
    auto p = text.getCharPointer();
    while (p.isWhitespace())
        ++p;

    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = (p.getAndAdvance() == '-');

    // 2^40 = 1099511627776; one more step from there, times 10 plus 9, still fits in int64, so no
    // overflow can happen.
    constexpr int64_t limit = (int64_t) 1 << 40;   // far beyond any maximum, far below overflow
    int64_t value = 0;
    while (p.isDigit())
    {
        // " +42abc" reads 42, "-7" reads -7, "abc" reads 0, and a 30-digit number stops at 2^40.
        value = value * 10 + (p.getAndAdvance() - '0');
        if (value > limit)
            value = limit;
    }

    return negative ? -value : value;
}

int readValues (const juce::XmlElement& effect, const EffectKeys& keys, DeviceSettings& document,
                DocumentCategory category, bool narrowRange)
{
    for (int k = 0; k < keys.numKeys; ++k)
    {
        const auto& key = keys.keys[k];
        // Narrow keys in the 1.0 part accept only the narrow range; their full range comes from
        // the 1.1 part.
        const int maximum = (narrowRange && key.narrow != ParameterKey::NarrowRange::none)
                                ? DocumentKeys::noiseSliderNarrowMax : key.maximum;
        auto& value = DocumentKeys::value (document, category, keys.effectIndex, key.valueIndex);

        // A missing child leaves the stored value as it was; the first out-of-range value stops
        // reading with the earlier keys already written.
        if (readChildInt (effect, key.element, value, maximum) == settingsValueOutOfRange)
            return settingsValueOutOfRange;
    }
    return settingsReadOk;
}

const juce::XmlElement* findSamplerElement (const juce::XmlElement& root)
{
    // Looked up under "XpadFx" from the root, not through the category table.
    if (auto* xpadFx = findChild (root, "XpadFx"))
        return findChild (*xpadFx, DocumentKeys::samplerElement);
    return nullptr;
}

int readSamplerV10 (const juce::XmlElement& root, DeviceSettings& document)
{
    auto* samplerElement = findSamplerElement (root);
    if (samplerElement == nullptr)
        return settingsReadOk;

    // The fifth row is only ever written to the settings file; reading it back keeps spare slots.
    for (int i = 0; i < XPadEffectRecord::numSlots; ++i)
    {
        auto* slotElement = findChild (*samplerElement, DocumentKeys::slotElementName (i));
        if (slotElement == nullptr)
            continue;

        auto* fileElement = findChild (*slotElement, "File");
        // A slot without a File element is skipped entirely, so its Start, End, Loop and Bpm are
        // ignored.
        if (fileElement == nullptr)
            continue;

        auto& slot = samplerSlot (document, i);
        setSlotPath (slot, fileElement->getAllSubText());

        // Either end out of range stops the whole read, with the path already set.
        if (readChildInt (*slotElement, "Start", slot.start, int32Max) == settingsValueOutOfRange
             || readChildInt (*slotElement, "End", slot.end, int32Max) == settingsValueOutOfRange)
            return settingsValueOutOfRange;

        // Loop accepts only 0 or 1; loopPresent is set when it is read and never cleared here.
        const int loopResult = readChildInt (*slotElement, "Loop", slot.loop, 1);
        if (loopResult == settingsValueOutOfRange)
            return settingsValueOutOfRange;
        if (loopResult == settingsReadOk)
            slot.loopPresent = 1;

        // Bpm accepts 0..99999.
        const int tempoResult = readChildInt (*slotElement, "Bpm", slot.tempo, 99999);
        if (tempoResult == settingsValueOutOfRange)
            return settingsValueOutOfRange;
        if (tempoResult == settingsReadOk)
            slot.tempoPresent = 1;
    }

    return settingsReadOk;
}

/** Where the part whose root tag starts at rootStart ends: after its end tag, or after the root tag
    itself when that closes at once (a difference with nothing in it); npos when the text stops first. */
size_t endOfPart (std::string_view text, size_t rootStart)
{
    // Passing the result of a failed search straight through lets callers chain find and
    // endOfPart.
    if (rootStart == notFound)
        return notFound;

    const auto tagEnd = text.find ('>', rootStart);
    if (tagEnd == notFound)
        return notFound;
    // A root written as "<QZT-7200 version=\"1.0\"/>" ends right after its '>'.
    if (text[tagEnd - 1] == '/')
        return tagEnd + 1;

    // The first end tag after the root tag ends the part.
    const auto end = text.find (endTagText, tagEnd);
    return end == notFound ? notFound : end + endTagText.size();
}

int checkRoot (const juce::XmlElement& element, double version)
{
    if (element.getTagName() != DocumentKeys::rootElement)
        return settingsNoFirstPart;
    // The version is compared as a number, so "1.0" and "1" both match 1.0.
    if (element.getDoubleAttribute (DocumentKeys::versionAttribute) != version)
        return settingsWrongVersion;
    // Callers test the result with if, so this success value has to be zero.
    return settingsReadOk;
}
} // namespace

std::unique_ptr<juce::XmlElement> createSettingsElementV10 (const DeviceSettings& document,
                                                            const DeviceSettings& reference,
                                                            SettingsWriteFlags flags)
{
    const bool same = &document == &reference;
    auto root = createRoot ("1.0");

    // The unit and the files both follow the table's order of categories and effects.
    for (int c = 0; c < DocumentKeys::numCategories; ++c)
    {
        const auto& category = DocumentKeys::categories()[c];
        LazyElement categoryElement (category.element);

        if (category.lock != nullptr)
            categoryElement.addInt (DocumentKeys::lockElement, document.*category.lock, reference.*category.lock, same);

        for (int e = 0; e < category.numEffects; ++e)
        {
            const auto& effect = category.effects[e];

            // The Sampler record holds slots rather than table values, so it is left out of the
            // key loop and written by writeSamplerV10.
            if (category.category == DocumentCategory::xpad && effect.effectIndex == XPadEffect::sampler)
            {
                if (! flags.unit)
                    writeSamplerV10 (categoryElement, document, reference, flags);
                continue;
            }

            LazyElement effectElement (effect.element);

            for (int k = 0; k < effect.numKeys; ++k)
            {
                const auto& key = effect.keys[k];
                const auto d = DocumentKeys::value (document, category.category, effect.effectIndex, key.valueIndex);
                const auto r = DocumentKeys::value (reference, category.category, effect.effectIndex, key.valueIndex);

                if (same || d != r)
                    effectElement.get().createNewChildElement (key.element)
                                       ->addTextElement (juce::String (narrowValue (key, d)));
            }

            effectElement.appendTo (categoryElement);
        }

        categoryElement.appendTo (*root);
    }

    return root;
}

std::unique_ptr<juce::XmlElement> createSettingsElementV11 (const DeviceSettings& document,
                                                            const DeviceSettings& reference,
                                                            SettingsWriteFlags flags)
{
    const bool same = &document == &reference;
    auto root = createRoot ("1.1");

    LazyElement sceneFx ("SceneFx");
    LazyElement noiseElement ("Noise");
    // Only the Noise minimum and maximum sliders are written here, at full range.
    noiseElement.addInt ("Sub1MinSld", document.scene[SceneEffect::noise][DocumentKeys::noiseMinSliderIndex],
                         reference.scene[SceneEffect::noise][DocumentKeys::noiseMinSliderIndex], same);
    noiseElement.addInt ("Sub1MaxSld", document.scene[SceneEffect::noise][DocumentKeys::noiseMaxSliderIndex],
                         reference.scene[SceneEffect::noise][DocumentKeys::noiseMaxSliderIndex], same);
    noiseElement.appendTo (sceneFx);
    sceneFx.appendTo (*root);

    if (! flags.unit)
    {
        LazyElement xpadFx ("XpadFx");
        LazyElement samplerElement (DocumentKeys::samplerElement);

        for (int i = 0; i < numSlotRows (flags) * slotsPerBank; ++i)
        {
            const auto& d = samplerSlot (document, i);
            const auto& r = samplerSlot (reference, i);

            // Slots without a path on either side are skipped, so their FixState and Gain never
            // reach the text.
            if (slotPathIsEmpty (d) && slotPathIsEmpty (r))
                continue;

            const auto name = DocumentKeys::slotElementName (i);
            LazyElement slotElement (name.toRawUTF8());
            slotElement.addInt ("FixState", d.fixState, r.fixState, same);
            slotElement.addInt ("Gain", d.gainIndex, r.gainIndex, same);
            slotElement.appendTo (samplerElement);
        }

        samplerElement.appendTo (xpadFx);
        xpadFx.appendTo (*root);
    }

    return root;
}

juce::String joinSettingsParts (const juce::XmlElement& partV10, const juce::XmlElement& partV11)
{
    const auto second = elementToText (partV11);
    // The second part's declaration is cut off at its root tag, giving one declaration, then part
    // 1.0, then part 1.1.
    return elementToText (partV10) + second.substring (second.indexOf ("<" + juce::String (DocumentKeys::rootElement)));
}

juce::String createSettingsText (const DeviceSettings& document, const DeviceSettings& reference,
                                 SettingsWriteFlags flags)
{
    return joinSettingsParts (*createSettingsElementV10 (document, reference, flags),
                              *createSettingsElementV11 (document, reference, flags));
}

int readChildInt (const juce::XmlElement& element, juce::StringRef name, int32_t& value, int64_t maximum)
{
    auto* child = findChild (element, name);
    if (child == nullptr)
        return childMissing;

    const auto parsed = parseDecimal (child->getAllSubText());
    // Negative numbers are refused along with those above maximum: "300" for Gain, whose maximum
    // is 255, is out of range.
    if (parsed < 0 || parsed > maximum)
        return settingsValueOutOfRange;

    // Stored only on success; a missing or refused child leaves the value as it was.
    value = (int32_t) parsed;
    return settingsReadOk;
}

int readSettingsElementV10 (DeviceSettings& document, const juce::XmlElement* element)
{
    if (element == nullptr)
        return settingsDidNotParse;
    if (auto result = checkRoot (*element, 1.0))
        return result;

    for (int c = 0; c < DocumentKeys::numCategories; ++c)
    {
        const auto& category = DocumentKeys::categories()[c];
        auto* categoryElement = findChild (*element, category.element);
        if (categoryElement == nullptr)
            continue;

        if (category.lock != nullptr
             && readChildInt (*categoryElement, DocumentKeys::lockElement, document.*category.lock, 1) == settingsValueOutOfRange)
            return settingsValueOutOfRange;

        for (int e = 0; e < category.numEffects; ++e)
        {
            const auto& effect = category.effects[e];

            if (category.category == DocumentCategory::xpad && effect.effectIndex == XPadEffect::sampler)
            {
                // Passes the root rather than categoryElement, since readSamplerV10 finds XpadFx
                // itself.
                if (readSamplerV10 (*element, document) == settingsValueOutOfRange)
                    return settingsValueOutOfRange;
                continue;
            }

            if (auto* effectElement = findChild (*categoryElement, effect.element))
                if (readValues (*effectElement, effect, document, category.category, true) == settingsValueOutOfRange)
                    return settingsValueOutOfRange;
        }
    }

    return settingsReadOk;
}

int readSettingsElementV11 (DeviceSettings& document, const juce::XmlElement* element)
{
    if (element == nullptr)
    {
        // Reached when the second part does not end; the unit slots' gains still return to 0 dB
        // before failure is reported.
        for (int i = 0; i < numUnitSlots; ++i)
            samplerSlot (document, i).gainIndex = unityGainIndex;
        return settingsDidNotParse;
    }

    if (auto result = checkRoot (*element, 1.1))
        return result;

    if (auto* sceneFx = findChild (*element, "SceneFx"))
    {
        if (readChildInt (*sceneFx, DocumentKeys::lockElement, document.sceneLock, 1) == settingsValueOutOfRange)
            return settingsValueOutOfRange;

        if (auto* noiseElement = findChild (*sceneFx, "Noise"))
        {
            auto& values = document.scene[SceneEffect::noise];
            if (readChildInt (*noiseElement, "Sub1MinSld", values[DocumentKeys::noiseMinSliderIndex],
                              DocumentKeys::noiseSliderFullMax) == settingsValueOutOfRange
                 || readChildInt (*noiseElement, "Sub1MaxSld", values[DocumentKeys::noiseMaxSliderIndex],
                                  DocumentKeys::noiseSliderFullMax) == settingsValueOutOfRange)
                return settingsValueOutOfRange;
        }
    }

    if (auto* samplerElement = findSamplerElement (*element))
    {
        for (int i = 0; i < XPadEffectRecord::numSlots; ++i)
        {
            auto* slotElement = findChild (*samplerElement, DocumentKeys::slotElementName (i));
            if (slotElement == nullptr)
                continue;

            auto& slot = samplerSlot (document, i);
            if (readChildInt (*slotElement, "FixState", slot.fixState, 2) == settingsValueOutOfRange)
                return settingsValueOutOfRange;

            const int gainResult = readChildInt (*slotElement, "Gain", slot.gainIndex, 255);
            if (gainResult == settingsValueOutOfRange)
                return settingsValueOutOfRange;
            // A slot element without Gain gets unity gain, while a slot with no element keeps its
            // gain.
            if (gainResult != settingsReadOk)
                slot.gainIndex = unityGainIndex;
        }
    }

    return settingsReadOk;
}

int parseSettingsText (DeviceSettings& document, const juce::String& text)
{
    // Worked on the UTF-8 bytes: the markers are ASCII, and every search stays linear however many
    // markers a hostile text holds. Bytes that are not UTF-8 are no text at all.
    const std::string_view bytes (text.toRawUTF8());
    if (! DocumentXmlText::isValidUtf8 (bytes.data(), bytes.size()))
        return settingsDidNotParse;

    bool hasV10 = false, hasV11 = false;

    // Texts begin with the XML declaration, so the search starts at the second character (a marker
    // starts with '<', which is never part of a longer character).
    for (auto i = bytes.find (markerText, 1); i != notFound; i = bytes.find (markerText, i + 1))
    {
        // substr stops at the text's end, so a marker near the end yields a shorter string that
        // matches neither version.
        const auto quoted = bytes.substr (i + markerText.size(), 5);
        hasV10 = hasV10 || quoted == "\"1.0\"";
        hasV11 = hasV11 || quoted == "\"1.1\"";
    }

    if (! hasV10)
        return settingsNoFirstPart;

    // Each part must end with its own end tag: the framework's parser accepts many truncated texts.
    const auto firstEnd = endOfPart (bytes, bytes.find (markerText, 1));
    if (firstEnd == notFound)
        return settingsDidNotParse;

    const auto first = DocumentXmlText::read (bytes.data(), firstEnd);
    if (auto result = readSettingsElementV10 (document, first.get()))
        return result;

    if (! hasV11)
        return settingsNoSecondPart;

    // The second part is found by its exact version, wherever it stands.
    const auto secondStart = bytes.find (std::string (markerText) + "\"1.1\"");
    const auto secondEnd = endOfPart (bytes, secondStart);
    // The first part has already been applied by now; an unterminated second part only resets
    // gains and reports that it did not parse.
    if (secondEnd == notFound)
        return readSettingsElementV11 (document, nullptr);

    // The declaration makes the cut-out part a document of its own for the parser.
    const auto secondText = std::string (declarationText) + "\n\n"
                          + std::string (bytes.substr (secondStart, secondEnd - secondStart));
    const auto second = DocumentXmlText::read (secondText.data(), secondText.size());
    return readSettingsElementV11 (document, second.get());
}

bool samplerSlotsDiffer (const DeviceSettings& a, const DeviceSettings& b)
{
    for (int i = 0; i < XPadEffectRecord::numSlots; ++i)
    {
        const auto& x = samplerSlot (a, i);
        const auto& y = samplerSlot (b, i);

        // Length, sampleRate and the two presence flags are not compared.
        if (! slotPathsEqual (x, y) || x.start != y.start || x.end != y.end || x.loop != y.loop
             || x.tempo != y.tempo || x.fixState != y.fixState || x.gainIndex != y.gainIndex)
            return true;
    }
    return false;
}
