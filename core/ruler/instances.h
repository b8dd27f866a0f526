#pragma once
// Instance numbers: every running ruler holds one, and it selects the ruler's
// settings file. A starting ruler takes the lowest number that no running ruler
// holds and keeps it as a lock in a file beside the counter file; the system
// drops that lock when the process ends, however it ends, so the number of a
// crashed ruler is free again. The counter file records how many rulers run.
// Where no number can be locked, the counter decides, past the numbers held.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/ini/file.h"

namespace zentrel {

// The counter file in `folder` (see settingsPlace): the executable's file name
// with its extension replaced by ".ini" (appended when the name has none).
[[nodiscard]] std::filesystem::path counterFilePath(const std::filesystem::path& folder,
                                                    const std::filesystem::path& executable);

// "Ruler<n>.ini" in `folder`.
[[nodiscard]] std::filesystem::path settingsFilePath(const std::filesystem::path& folder, int32_t instance);

// Beside the counter file, with the extension ".lock": byte 0 is write-locked while
// a ruler claims or gives back its number, byte n by the ruler holding number n
// (write-locked, or read-locked by a ruler whose number came from the counter).
[[nodiscard]] std::filesystem::path instanceLockPath(const std::filesystem::path& counterFile);

// How long a start or a close waits for another ruler's claim or release; past
// it the ruler goes on without waiting (numbers stay distinct, the count may lag).
// A lock on byte 0 that no ruler takes (a read lock, a longer range) is not waited for.
inline constexpr std::chrono::milliseconds kInstanceLockWait{5000};

struct InstanceClaim;

// A number held by this process until it is released or the process ends.
class InstanceNumber {
public:
    InstanceNumber() = default;
    ~InstanceNumber();  // lets the number go; the counter file is not touched
    InstanceNumber(InstanceNumber&& other) noexcept;
    InstanceNumber& operator=(InstanceNumber&& other) noexcept;
    InstanceNumber(const InstanceNumber&) = delete;
    InstanceNumber& operator=(const InstanceNumber&) = delete;

    [[nodiscard]] int32_t value() const { return m_value; }
    // True while other rulers can see the number as taken. False where no lock
    // file could be used: the number then came from the counter alone.
    [[nodiscard]] bool locked() const { return m_lockFd >= 0; }
    // The number came from the counter rule (no number could be locked); it is
    // given back by that rule too.
    [[nodiscard]] bool fromCounter() const { return m_fromCounter; }

private:
    friend InstanceClaim claimInstance(const std::filesystem::path&, std::chrono::milliseconds, bool);
    friend std::optional<IniWriteError> writeRunningCount(const std::filesystem::path&, const InstanceNumber&,
                                                          std::chrono::milliseconds);
    friend std::optional<IniWriteError> releaseInstance(const std::filesystem::path&, InstanceNumber&, bool);
    InstanceNumber(int32_t value, int lockFd, bool fromCounter)
        : m_value(value), m_lockFd(lockFd), m_fromCounter(fromCounter) {}
    void drop();

    int32_t m_value = 0;
    int m_lockFd = -1;
    bool m_fromCounter = false;
};

struct InstanceClaim {
    InstanceNumber number;
    std::optional<IniWriteError> error;  // the counter could not be written; the number holds all the same
    bool counted = true;                 // false: the count is left to writeRunningCount
};

// Takes the lowest number no running ruler holds and writes how many rulers now
// run. Where no number can be locked (no lock file can be made or written, as for
// another user's; locks do not work there; a lock held elsewhere covers every
// number), the counter rule: the counter plus one (a counter below zero counts as
// zero), moved up past any number that the lock file, where it can be read, shows
// held, is written as the counter; the number is then read-locked where the file
// allows it, so that rulers that lock pass it over.
// With `countLater`, a claim that locks its number leaves the counter file to
// writeRunningCount, so that a start need not wait for the disk; a number from the
// counter rule is written at once all the same, since the counter is its claim.
[[nodiscard]] InstanceClaim claimInstance(const std::filesystem::path& counterFile,
                                          std::chrono::milliseconds wait = kInstanceLockWait,
                                          bool countLater = false);

// Writes how many rulers run now, `number` among them, as a claim would have. Nothing
// to write for a number from the counter rule, whose claim wrote the counter.
[[nodiscard]] std::optional<IniWriteError> writeRunningCount(const std::filesystem::path& counterFile,
                                                             const InstanceNumber& number,
                                                             std::chrono::milliseconds wait = kInstanceLockWait);

// Gives the number back and writes how many rulers still run (for a number from
// the counter rule: the counter less one, never below zero). With `writeCounter` false the
// counter file is left alone.
[[nodiscard]] std::optional<IniWriteError> releaseInstance(const std::filesystem::path& counterFile,
                                                           InstanceNumber& number, bool writeCounter = true);

// Changes other keys of the counter file while holding byte 0 of the lock file, as
// claims and releases do, so that two rulers writing it at once never lose each
// other's change. Where the lock cannot be had in time, the change is written all
// the same, as the counter is.
[[nodiscard]] std::optional<IniWriteError> updateCounterFile(const std::filesystem::path& counterFile,
                                                             const std::function<void(IniDocument&)>& change,
                                                             std::chrono::milliseconds wait = kInstanceLockWait);

}  // namespace zentrel
