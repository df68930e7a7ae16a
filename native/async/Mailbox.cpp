/*
 * Keeps posted calls under a lock, and runs the due ones after releasing it, so that a call may
 * itself post.
 */
#include "native/async/Mailbox.h"

#include <algorithm>
#include <iterator>

namespace native {

void Mailbox::post(Call call, engine::Seconds delay) {
    const std::scoped_lock lock{mutex_};
    letters_.push_back({now_ + delay, std::move(call)});
}

void Mailbox::poll(engine::Seconds now) {
    for (const Letter& letter : takeDue(now)) letter.call();
}

std::vector<Mailbox::Letter> Mailbox::takeDue(engine::Seconds now) {
    const std::scoped_lock lock{mutex_};
    now_ = now;
    // Moves the due calls to the back, keeping the order within both groups: at 2 s, due times 1,
    // 3, 2 become 3, 1, 2, and the last two are taken.
    const auto due = std::ranges::stable_partition(letters_, [now](const Letter& letter) { return letter.due > now; });
    std::vector<Letter> taken{std::make_move_iterator(due.begin()), std::make_move_iterator(due.end())};
    letters_.erase(due.begin(), due.end());
    return taken;
}

}  // namespace native
