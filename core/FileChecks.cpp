/*
 * Answers both questions with stat, which follows symbolic links; an empty path or a failing stat
 * gives false.
 */
#include "core/FileChecks.h"

#include <sys/stat.h>

namespace FileChecks
{
bool isRegularFile (const juce::File& file)
{
    if (file.getFullPathName().isEmpty())
        return false;

    struct stat info {};
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}

bool isSameFile (const juce::File& a, const juce::File& b)
{
    if (a.getFullPathName().isEmpty() || b.getFullPathName().isEmpty())
        return false;

    struct stat first {}, second {};
    return ::stat (a.getFullPathName().toRawUTF8(), &first) == 0
        && ::stat (b.getFullPathName().toRawUTF8(), &second) == 0
        && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
} // namespace FileChecks
