#pragma once
// Makes a sound bank on a thread of its own, so that no frame waits for the synthesis. The finished bank is
// handed to the main thread under a lock; until then the main thread sees none and goes on without it.
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "core/audio/SoundBank.h"

namespace game {

class SoundBankWorker {
public:
    // Makes the bank from the table; `stop` turns true when the bank is no longer wanted.
    using Maker = std::function<SoundBank(const SoundTable& table, const std::atomic<bool>& stop)>;

    // Starts the thread at once.
    SoundBankWorker(SoundTable table, Maker make);
    // Asks the maker to stop early and waits for the thread to end.
    ~SoundBankWorker();
    SoundBankWorker(const SoundBankWorker&) = delete;
    SoundBankWorker& operator=(const SoundBankWorker&) = delete;

    // The finished bank, handed over once; none while the thread still works. Never waits.
    std::optional<SoundBank> TakeIfDone();
    // Waits for the thread and takes the bank (empty when it was taken before).
    SoundBank Wait();

private:
    SoundTable table_;
    Maker make_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false}; // set after the result is in place, so a check needs no lock
    std::mutex mutex_;
    std::optional<SoundBank> result_;
    std::thread thread_; // last: it starts once every member above exists
};

} // namespace game
