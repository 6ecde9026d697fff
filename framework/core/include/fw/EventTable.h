// A class's event table, and the event constants that come from it by name.
//
// The table holds the rows of the class's own events (name and signature), in the
// order of its event records, after the events it inherits: it is made from its
// superclass's table, which says how many those are.
//
//   inline constexpr auto kTable = EventsOf<Timer>(kObjectEvents, { { "Action", "%%" } });
//   inline constexpr auto kAction = EventNamed<kTable, "Action", void()>();
//
// A class has constants for the events that code raises or binds by name; its table
// holds every event. A constant carries the event's C++ signature, which must be the
// one the table's text says; a constant that names an event the table lacks, or
// holds twice, or gives it another signature, does not compile.
// The registration declares the same table, and refuses one whose inherited count
// is not its superclass's.
#pragma once

#include <fw/Events.h>
#include <fw/String.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace fw {

struct EventRow {
    std::string_view name;
    std::string_view signature;
};

template <class C, std::size_t N> struct EventTable {
    using Class = C;
    std::int32_t first = 0; // the number of inherited events
    std::array<EventRow, N> rows {};

    constexpr std::size_t inherited() const noexcept { return static_cast<std::size_t>(first); }
    // Where a subclass's own events begin.
    constexpr std::int32_t end() const noexcept { return first + static_cast<std::int32_t>(N); }

    struct Found {
        std::size_t count = 0;
        std::int32_t index = 0;
        std::string_view signature;
    };
    // How many of the class's own events have the name, and the last of them.
    constexpr Found find(std::string_view name) const noexcept
    {
        Found found;
        for (std::size_t at = 0; at < N; ++at)
            if (rows[at].name == name)
                found = { found.count + 1, first + static_cast<std::int32_t>(at), rows[at].signature };
        return found;
    }
};

// Object raises no events: the classes below it follow this table.
inline constexpr EventTable<Object, 0> kObjectEvents {};

template <class Class, class Super, std::size_t M, std::size_t N>
consteval EventTable<Class, N> EventsOf(const EventTable<Super, M>& superclass, const std::array<EventRow, N>& rows)
{
    return { superclass.end(), rows };
}

template <class Class, class Super, std::size_t M, std::size_t N>
consteval EventTable<Class, N> EventsOf(const EventTable<Super, M>& superclass, const EventRow (&rows)[N])
{
    return EventsOf<Class>(superclass, std::to_array(rows));
}

// The constant of the event `Name` of the table's class, whose C++ signature is `Signature`.
template <const auto& Table, FixedText Name, class Signature> consteval auto EventNamed()
{
    constexpr auto found = Table.find(kTextOf<Name>);
    static_assert(found.count != 0, "an event constant names an event that its class's table lacks");
    static_assert(found.count < 2, "an event constant names an event that its class's table holds twice");
    static_assert(found.signature == kSignature<Signature>,
        "an event constant's C++ signature is not the one its class's table gives");
    return Event<typename std::remove_cvref_t<decltype(Table)>::Class, Signature> { found.index, &kTextOf<Name> };
}

} // namespace fw
