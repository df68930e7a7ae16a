#pragma once

#include <array>
#include <cstring>
#include <list>
#include <optional>
#include <string_view>
#include <variant>

#include "src/Common/Prelude.h"

namespace valtoria {

/// Whose one-shot timer it is: a scene's, which ends when the scene exits, or that of a name, which outlives scenes.
using TimerGroup = std::variant<Handle<Node>, std::string_view>;
inline constexpr std::string_view kStaticGroup = "static";
inline constexpr std::string_view kGlobalGroup = "__GLOBAL__";

/// The identity of a call: a member function together with its object.
class TimerKey {
public:
    template <class Member>
    requires std::is_member_function_pointer_v<Member> TimerKey(const Tracked& object, Member member)
        : object_(&object) {
        static_assert(sizeof member == sizeof member_);
        std::memcpy(member_.data(), &member, sizeof member);
    }

    bool operator==(const TimerKey&) const = default;

private:
    const Tracked* object_;
    std::array<std::byte, 2 * sizeof(void*)> member_;
};

/// One-shot timers kept in groups. Most callers want the short forms below.
class TimerCallFunc : public Tracked {
public:
    static TimerCallFunc& getInstance();

    /// Calls `fn` once after `delay`, on a later frame even for 0, unless `owner` is gone by then. The group defaults
    /// to the current scene; without either nothing is scheduled. While a call with the same key is pending in the
    /// group, this one is ignored.
    void addCallFunc(Callback fn, Seconds delay, const Tracked& owner, std::optional<TimerKey> key = {},
                     std::optional<TimerGroup> group = {});
    void unscheduleFunc(const TimerKey& key, std::optional<TimerGroup> group = {});
    void clearGroup(const TimerGroup& group);

private:
    struct Call {
        Callback fn;
        std::weak_ptr<const void> owner;
        std::optional<TimerKey> key;
        TimerGroup group;
        ActionId action{};

        bool isWanted() const;
    };
    using Calls = std::list<Call>;

    Calls::iterator findCall(const TimerKey& key, const TimerGroup& group);
    Calls::iterator cancel(Calls::iterator call);
    void fire(Calls::iterator call);

    Calls calls_;
};

namespace kovi {

/// A fresh call, which no other call hinders.
inline void later(Seconds delay, const Tracked& owner, Callback fn, std::optional<TimerGroup> group = {}) {
    TimerCallFunc::getInstance().addCallFunc(std::move(fn), delay, owner, {}, std::move(group));
}

/// `object->member(args...)` in a given group; ignored while that member of that object is pending there.
template <class T, class Member, class... Args>
requires std::is_member_function_pointer_v<Member>
void laterIn(std::optional<TimerGroup> group, Seconds delay, T* object, Member member, Args... args) {
    TimerCallFunc::getInstance().addCallFunc([=] { (object->*member)(args...); }, delay, *object,
                                             TimerKey(*object, member), std::move(group));
}

/// The same in the current scene's group.
template <class T, class Member, class... Args>
requires std::is_member_function_pointer_v<Member>
void later(Seconds delay, T* object, Member member, Args... args) {
    laterIn(std::nullopt, delay, object, member, std::move(args)...);
}

template <class T, class Member>
void cancel(T* object, Member member, std::optional<TimerGroup> group = {}) {
    TimerCallFunc::getInstance().unscheduleFunc(TimerKey(*object, member), std::move(group));
}

}  // namespace kovi
}  // namespace valtoria
