/*
 * Runs the maker on one thread and hands its bank over through result_. The thread stores the
 * result before it sets done_, and both ways of taking the bank join the thread first and leave
 * result_ empty for a second call.
 */
#include "core/audio/SoundBankWorker.h"

#include <utility>

namespace game {

SoundBankWorker::SoundBankWorker(SoundTable table, Maker make)
    : table_(std::move(table)), make_(std::move(make)), thread_([this] {
          SoundBank made = make_(table_, stop_);
          std::lock_guard lock(mutex_);
          result_ = std::move(made);
          done_.store(true, std::memory_order_release);
      }) {}

SoundBankWorker::~SoundBankWorker() {
    stop_.store(true, std::memory_order_relaxed);
    if (thread_.joinable()) thread_.join();
}

std::optional<SoundBank> SoundBankWorker::TakeIfDone() {
    if (!done_.load(std::memory_order_acquire)) return std::nullopt;
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    // The exchange empties result_; after a plain move the optional would still count as holding a
    // bank.
    return std::exchange(result_, std::nullopt);
}

SoundBank SoundBankWorker::Wait() {
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    SoundBank bank = result_ ? std::move(*result_) : SoundBank{};
    result_.reset();
    return bank;
}

} // namespace game
