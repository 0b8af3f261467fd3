/*
 * Holds two caller-owned documents, current (being edited) and lastSent (as the unit last received
 * it), and drives the unit through link, with all user-facing effects passed to host. An edit is
 * committed by comparing current with lastSent, recording both in history, sending only the
 * difference and then copying current into lastSent; undo and redo restore a history entry into
 * current and follow the same send-then-adopt path. Unit queries send a SysEx command, then sleep
 * for the link's reply time or poll its status, and read what the link has stored, so these calls
 * block the calling thread. Every method that uses link first checks it for null.
 */
#include "core/EditController.h"

#include "core/DocumentXml.h"
#include "core/MidiThread.h"
#include "core/SysExFrame.h"

#include <algorithm>

EditController::EditController (DeviceSettings& currentDocument, DeviceSettings& lastSentDocument,
                                EditControllerHost& hostToUse)
    : current (currentDocument), lastSent (lastSentDocument), host (hostToUse)
{
}

bool EditController::differsFromLastSent() const
{
    // The internal view counts every slot value; a slot cleared whose values were all 0 shows only in
    // the slot comparison, and must still be an edit.
    const SettingsWriteFlags internal { false, true };
    // The flags are unit off and internal on, so all 20 slots, Loop and Bpm count.
    return createSettingsElementV10 (current, lastSent, internal)->getNumChildElements() > 0
        || createSettingsElementV11 (current, lastSent, internal)->getNumChildElements() > 0
        || samplerSlotsDiffer (current, lastSent);
}

bool EditController::commitSettingsChange()
{
    if (! differsFromLastSent())
        return false;

    settingsModified = true;
    host.placeEffectBrowser();
    // The snapshot has to be taken while lastSent still holds the state before the edit.
    history.pushSettingsSnapshot (&lastSent, &current);
    // Must come before lastSent is overwritten: the send writes only what differs from lastSent.
    sendSettingsToDevice (false);
    lastSent = current;
    return true;
}

void EditController::undo()
{
    if (! history.canUndo())
        return;

    const int position = history.getPosition() - 1;
    history.restoreEntry (position, current);
    history.setPosition (position);
    afterHistoryStep();
}

void EditController::redo()
{
    if (! history.canRedo())
        return;

    const int position = history.getPosition() + 1;
    history.restoreEntry (position, current);
    history.setPosition (position);
    settingsModified = true;
    host.placeEffectBrowser();
    afterHistoryStep();
}

void EditController::afterHistoryStep()
{
    sendSettingsToDevice (false);
    // Compared before lastSent is overwritten; afterwards the two would always match.
    const bool slotsChanged = samplerSlotsDiffer (current, lastSent);
    lastSent = current;
    host.refreshPanel();

    if (slotsChanged)
        host.rebuildSamplerFiles();
}

void EditController::rewriteSamplerSlots (const std::function<void (SamplerSlot&, int)>& rewrite)
{
    // Applying the rewrite to both documents and to history keeps the later comparisons from
    // reading it as an edit.
    for (auto* document : { &current, &lastSent })
        for (int i = 0; i < XPadEffectRecord::numSlots; ++i)
            rewrite (samplerSlot (*document, i), i);

    history.rewriteSamplerSlots (rewrite);
}

bool EditController::sendSettingsToDevice (bool forced)
{
    if ((! forced && ! host.isSyncOn()) || link == nullptr || ! link->isConnected())
        return false;

    // A forced send uses current as its own reference, which writes every value; otherwise only
    // what differs from lastSent is sent.
    const auto& reference = forced ? current : lastSent;
    const SettingsWriteFlags unit { true, false };
    const auto partV10 = createSettingsElementV10 (current, reference, unit);
    const auto partV11 = createSettingsElementV11 (current, reference, unit);

    // Nothing differs, so nothing is sent.
    if (partV10->getNumChildElements() == 0 && partV11->getNumChildElements() == 0)
        return false;

    const auto text = joinSettingsParts (*partV10, *partV11);
    if (! link->sendSysEx (SysExCommand::settingsText, text.toRawUTF8(), text.getNumBytesAsUTF8()))
        return false;   // not sent: the edit is still the user's unsent change

    settingsModified = false;
    return true;
}

int EditController::replyWaitMs() const
{
    return link != nullptr ? link->getTimings().replyMs : 0;
}

void EditController::checkSettingSelector()
{
    if (link == nullptr)
        return;

    // An answer from an earlier query must not speak for this one.
    link->clearSelectorByte();
    // Sleeps only when the query went out; the byte is read either way and stays cleared if no
    // answer came.
    if (link->sendSysEx (SysExCommand::selectorQuery))
        juce::Thread::sleep (replyWaitMs());

    if (link->getSelectorByte() == MidiThread::selectorAtDefault)
        host.showAlert (UserMessage::selectorAtDefault, AlertKind::warning);
}

void EditController::syncWithDevice()
{
    checkSettingSelector();

    // lastSent takes current only after a full send succeeds.
    if (sendSettingsToDevice (true))
        lastSent = current;
}

void EditController::updateSetting()
{
    int status = MidiThread::fetchEmpty;

    if (link != nullptr)
    {
        link->beginSettingsRequest();
        // Waits at most fetchMaxPolls × fetchPollMs milliseconds for the request to leave the
        // waiting state.
        for (int i = 0; i < fetchMaxPolls && link->getSettingsRequestStatus() == MidiThread::fetchWaiting; ++i)
            juce::Thread::sleep (fetchPollMs);

        status = link->endSettingsRequest();
        // A text without its second part is still applied, with a notice shown below.
        if (status == MidiThread::fetchApplied || status == MidiThread::fetchNoSecondPart)
            link->applyReceivedSettings (current);
    }

    const bool applied = status == MidiThread::fetchApplied || status == MidiThread::fetchNoSecondPart;

    if (status == MidiThread::fetchNoSecondPart)
        host.showAlert (UserMessage::rsdVersionDiffers, AlertKind::information);

    host.refreshPanel();
    host.showAlert (applied ? UserMessage::updateSettingCompleted : UserMessage::updateSettingFailed,
                    AlertKind::information);
}

void EditController::showVersion()
{
    // -1 means no version was read and is shown as "unknown".
    int version = -1;

    if (link != nullptr)
    {
        link->clearUnitVersion();
        if (link->isConnected() && link->sendSysEx (SysExCommand::versionRequest))
            juce::Thread::sleep (replyWaitMs());
        version = link->getUnitVersion();
    }

    host.showVersion (unitVersionText (version));
}

void EditController::adoptCurrentAsLastSent()
{
    lastSent = current;
}

void EditController::adoptSamplerSlotsAsLastSent()
{
    auto& target = lastSent.xpad[XPadEffect::sampler].slots;
    const auto& source = current.xpad[XPadEffect::sampler].slots;
    // Copies all 20 slots only; the Sampler record's values stay as they were.
    std::copy (std::begin (source), std::end (source), std::begin (target));
}

juce::String EditController::unitVersionText (int version)
{
    if (version < 0)
        return "unknown";
    // 123 gives "1.23", 205 gives "2.05" and 1000 gives "10.00".
    return juce::String (version / 100) + "." + juce::String (version % 100).paddedLeft ('0', 2);
}

void EditController::setFetchPolling (int intervalMs, int maxPolls) noexcept
{
    fetchPollMs = intervalMs;
    fetchMaxPolls = maxPolls;
}
