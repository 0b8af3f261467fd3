/*
 * Builds each slot's temporary sample file from one copy of the document's slot records, spreading
 * the slots over the calling thread and helper threads that claim slot indices from a shared
 * atomic counter. For each slot, a worker settles the record against its WAV, then reuses a file
 * already built from the same settings or writes a new one. It then publishes the record, the
 * working copy, the file and the state together under the run lock. Every slot is marked open when
 * a run starts. A slot still open afterwards, because it was cancelled, never reached, or refused
 * by the lock, is brought in line with the document by settle(). fileLock guards files and is
 * always taken after the run lock, never before.
 */
#include "sampler/files/SamplerTemporaryFiles.h"

#include "sampler/files/SampleWavInfo.h"
#include "sampler/files/SamplerTiles.h"
#include "sampler/files/SlotTime.h"

#include <cmath>
#include <thread>
#include <vector>

namespace
{
    enum class Check { noSample, failed, passed };

    /** A slot record as loading the slot leaves it: checked against its sample and normalised. A record
        whose sample is missing or fails the check is left exactly as it is: the file may be on a drive
        that is not mounted now, or still being copied, and the slot must come back once it is there. */
    Check settleRecord (SamplerSlot& record, int slot, bool readModelChunk)
    {
        // With an empty path, the record is returned untouched as noSample.
        const auto path = getSlotPath (record);

        if (path.isEmpty())
            return Check::noSample;

        auto loop = record.loop, tempo = record.tempo;
        double frames = 0;
        int rate = 0;

        // Loop and tempo are read from the WAV only when the record lacks them: a present value
        // passes nullptr and keeps the record's own. A relative path counts as a failed check.
        const auto result = juce::File::isAbsolutePath (path)
                              ? readSampleWavInfo (juce::File (path), record.loopPresent != 0 ? nullptr : &loop,
                                                   record.tempoPresent != 0 ? nullptr : &tempo, &frames,
                                                   readModelChunk, &rate)
                              : sampleWavNotAFile;

        if (result != sampleWavOk)
            return Check::failed;

        // Frames are rounded and clamped to the int32 range, so 44100.6 becomes a length of 44101.
        record.length = (int32_t) juce::jlimit (0.0, 2147483647.0, std::round (frames));
        record.sampleRate = rate;

        // Start and end both zero means no range was set, so the range becomes the whole sample.
        if (record.start == 0 && record.end == 0)
            record.end = record.length;

        // The spare row keeps what it was given; it never reaches the unit.
        const bool mayLoop = slot >= numUnitSlots || SamplerTiles::mayLoop (slot);
        // Loop is normalised to 0 or 1, and forced to 0 for unit slots that may not loop.
        record.loop = mayLoop && loop != 0 ? 1 : 0;
        record.tempo = tempo;
        return Check::passed;
    }
}

struct SamplerTemporaryFiles::Job
{
    // One Job is shared by every worker of a single run and lives until rebuild() has joined them
    // all.
    Job (DeviceSettings& d, SamplerTiles& t, bool readChunk, const RunHooks& h, std::mutex& lock)
        : document (d), tiles (t), readModelChunk (readChunk), hooks (h), ownLock (lock)
    {
        // An outcome stays notReached until a worker processes the slot, and rebuild() counts any
        // notReached slot as a cancel.
        outcomes.fill (SlotOutcome::notReached);

        // These counts fall as slots are published, and a bank's total is set only when its last
        // slot publishes. A bank with an unpublished slot keeps its old total.
        for (auto& left : slotsLeftInBank)
            left = slotsPerBank;
    }

    DeviceSettings& document;
    SamplerTiles& tiles;
    const bool readModelChunk;
    const RunHooks& hooks;
    std::mutex& ownLock;
    // The thread that called rebuild(); only it reports progress.
    const std::thread::id callerThread = std::this_thread::get_id();

    std::array<SamplerSlot, numSlots> records {};       // copied from the document, then settled
    std::array<SlotOutcome, numSlots> outcomes {};
    std::array<std::atomic<int>, numSamplerBanks> slotsLeftInBank {};
    std::atomic<int> nextSlot { 0 }, slotsDone { 0 };
    std::atomic<bool> stopped { false };

    bool locked (const std::function<void()>& fn) const
    {
        // The hook may refuse, for example after Cancel; it then returns false and nothing inside
        // runs. The fallback mutex always runs fn.
        if (hooks.runLocked)
            return hooks.runLocked (fn);

        const std::lock_guard<std::mutex> guard (ownLock);
        fn();
        return true;
    }

    bool shouldStop()
    {
        // Stopping is sticky: after one Cancel is seen, no worker asks the hook again.
        if (! stopped.load() && hooks.shouldCancel && hooks.shouldCancel())
            stopped = true;

        return stopped.load();
    }
};

SamplerTemporaryFiles::SamplerTemporaryFiles()
    : maxThreads (juce::jmax (1, juce::SystemStats::getNumCpus()))
{
    for (auto& s : states)
        s = SlotState::empty;

    for (auto& o : open)
        o = false;
}

SamplerTemporaryFiles::~SamplerTemporaryFiles() = default;

void SamplerTemporaryFiles::setMaxThreads (int numThreads) noexcept
{
    // Clamped, so 0 becomes 1 and anything above numSlots becomes numSlots.
    maxThreads = juce::jlimit (1, numSlots, numThreads);
}

juce::File SamplerTemporaryFiles::getTemporaryFile (int slot) const
{
    if (slot < 0 || slot >= numSlots)
        return {};

    // The lock is needed because workers swap entries of files during a run.
    const std::lock_guard<std::mutex> guard (fileLock);
    const auto& file = files[(size_t) slot];
    return file != nullptr ? file->getFile() : juce::File();
}

SamplerTemporaryFiles::SlotState SamplerTemporaryFiles::getState (int slot) const
{
    // Out-of-range slots report empty.
    return slot >= 0 && slot < numSlots ? states[(size_t) slot].load() : SlotState::empty;
}

//==============================================================================
SamplerTemporaryFiles::RunResult SamplerTemporaryFiles::rebuild (DeviceSettings& document, SamplerTiles& tiles,
                                                                 bool readModelChunk, const RunHooks& hooks)
{
    auto job = std::make_unique<Job> (document, tiles, readModelChunk, hooks, ownRecordLock);

    // Every slot is open until a worker publishes it.
    for (auto& o : open)
        o = true;

    // The one read of the document: the workers build from this copy.
    const bool copied = job->locked ([&]
    {
        for (int i = 0; i < numSlots; ++i)
            job->records[(size_t) i] = samplerSlot (document, i);
    });

    RunResult result;

    if (copied)
    {
        std::vector<std::thread> helpers;

        try
        {
            // maxThreads - 1 helpers, plus the caller, do the work.
            for (int i = 1; i < maxThreads; ++i)
                helpers.emplace_back ([this, &job] { runSlots (*job); });
        }
        catch (const std::system_error&)
        {
            // Fewer threads only make the run slower.
        }

        runSlots (*job);

        // All helpers are joined before job, which they reference, is destroyed.
        for (auto& helper : helpers)
            helper.join();
    }

    result.slots = job->outcomes;

    for (auto outcome : result.slots)
        if (outcome == SlotOutcome::notReached || outcome == SlotOutcome::cancelled)
            result.cancelled = true;

    // Full progress is reported only when every slot finished.
    if (! result.cancelled && hooks.progress)
        hooks.progress (1.0);

    return result;
}

void SamplerTemporaryFiles::runSlots (Job& job)
{
    const bool reportsProgress = std::this_thread::get_id() == job.callerThread;

    for (;;)
    {
        // Fetch-and-increment gives each slot to exactly one worker. A slot claimed just as a stop
        // is seen keeps its notReached outcome.
        const auto slot = job.nextSlot++;

        if (slot >= numSlots || job.shouldStop())
            return;

        job.outcomes[(size_t) slot] = processSlot (job, slot);
        const auto done = ++job.slotsDone;

        // done counts slots finished by all workers, so after 5 of 20 slots the bar shows 0.25.
        if (reportsProgress && job.hooks.progress)
            job.hooks.progress ((double) done / numSlots);
    }
}

SamplerTemporaryFiles::SlotOutcome SamplerTemporaryFiles::processSlot (Job& job, int slot)
{
    auto& record = job.records[(size_t) slot];
    const auto check = settleRecord (record, slot, job.readModelChunk);
    std::unique_ptr<TemporarySampleFile> file;

    if (check != Check::passed)
    {
        const bool noSample = check == Check::noSample;

        // Here file is null and replaceFile is true, so publishing also drops any older file of
        // the slot.
        if (! publish (job, slot, noSample ? SlotState::empty : SlotState::notReady, file, true))
            return SlotOutcome::notReached;

        return noSample ? SlotOutcome::empty : SlotOutcome::unreachable;
    }

    const auto settings = SlotTime::fileSettings (record);

    // The record is still published on a match, because settling may have changed it; the existing
    // file is kept.
    bool matches;

    {
        const std::lock_guard<std::mutex> guard (fileLock);
        const auto& current = files[(size_t) slot];
        matches = current != nullptr && current->isBuiltFrom (settings);
    }

    // (Never publish while holding fileLock: publishing takes the record lock first, then fileLock.)
    if (matches)
        return publish (job, slot, SlotState::ready, file, false) ? SlotOutcome::unchanged : SlotOutcome::notReached;

    file = std::make_unique<TemporarySampleFile>();
    // The write polls the stop flag. A cancelled write leaves the slot open and its record
    // unpublished.
    const auto built = file->write (settings, [&job] { return job.shouldStop(); });

    if (built == TemporarySampleFile::Outcome::cancelled)
        return SlotOutcome::cancelled;

    if (built != TemporarySampleFile::Outcome::built)
    {
        // A failed build publishes a null file, so an old file that no longer fits the record goes
        // too.
        file.reset();
        return publish (job, slot, SlotState::notReady, file, true) ? SlotOutcome::failed : SlotOutcome::notReached;
    }

    // The swap in publish() moves the new file in and leaves the old one in file.
    return publish (job, slot, SlotState::ready, file, true) ? SlotOutcome::built : SlotOutcome::notReached;
}

bool SamplerTemporaryFiles::publish (Job& job, int slot, SlotState state, std::unique_ptr<TemporarySampleFile>& file,
                                     bool replaceFile)
{
    const auto& record = job.records[(size_t) slot];

    const bool published = job.locked ([&]
    {
        // Record, working copy, file and state change together, so a tile never shows a record with
        // another record's file or readiness.
        samplerSlot (job.document, slot) = record;
        job.tiles.setWorkingCopy (slot, record);

        if (replaceFile)
        {
            const std::lock_guard<std::mutex> guard (fileLock);
            // fileLock is nested inside the run lock, which is the one order every path keeps.
            std::swap (files[(size_t) slot], file);
        }

        states[(size_t) slot] = state;
        open[(size_t) slot] = false;

        const auto bank = SamplerTiles::bankOf (slot);

        // Slots whose bankOf is negative count toward no bank total.
        if (bank >= 0 && --job.slotsLeftInBank[(size_t) bank] == 0)
        {
            double total = 0;

            // The total sums this bank's published records, taken from the job's copies.
            for (int i = bank * slotsPerBank; i < (bank + 1) * slotsPerBank; ++i)
                total += SlotTime::bankSeconds (job.records[(size_t) i]);

            job.tiles.setBankTotal (bank, total);
        }

        // The callback runs while the lock is held, so its repaints see the new state.
        if (job.hooks.slotSettled)
            job.hooks.slotSettled (slot);
    });

    // Outside every lock: what is left in file is the replaced one (deleted here) or, when nothing
    // could be published, the new one, which must not outlive its unpublished record.
    file.reset();
    return published;
}

//==============================================================================
void SamplerTemporaryFiles::settle (const DeviceSettings& document, SamplerTiles& tiles)
{
    for (int slot = 0; slot < numSlots; ++slot)
    {
        // Only slots the last run left open are touched.
        if (! open[(size_t) slot])
            continue;

        // The document's record is used here, not the job's copy, since the run never published
        // this slot.
        const auto& record = samplerSlot (document, slot);
        tiles.setWorkingCopy (slot, record);

        std::unique_ptr<TemporarySampleFile> stale;
        auto state = SlotState::notReady;

        {
            const std::lock_guard<std::mutex> guard (fileLock);
            auto& current = files[(size_t) slot];

            // An empty path gives empty, a file built from these settings gives ready, and
            // anything else gives notReady.
            if (slotPathIsEmpty (record))
                state = SlotState::empty;
            else if (current != nullptr && current->isBuiltFrom (SlotTime::fileSettings (record)))
                state = SlotState::ready;

            // A file that is not ready moves into stale and is destroyed at the end of the
            // iteration, outside fileLock.
            if (state != SlotState::ready)
                std::swap (current, stale);
        }

        states[(size_t) slot] = state;
        open[(size_t) slot] = false;
    }
}
