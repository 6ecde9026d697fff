// The String literal records of the program's streams, and the names and designs of
// a window's rows as variables of their own, from which those records and the
// controls' names' records (fw::TextLiteral) are made once, at compile time.
#pragma once

#include "calculators/StoredStreams.h"

#include <fw/String.h>

#include <cstddef>
#include <string_view>
#include <tuple>

namespace calculators {

// The stored stream of a design, as a String literal.
template <const auto& Design> fw::String* StreamLiteral() noexcept { return &fw::kLiteralOf<kStoredStream<Design>>; }

// The name and the design of row I of a window's controls, each copied to a variable of its own:
// a template argument that refers into the tuple would not be told apart from its siblings.
template <class W, std::size_t I> inline constexpr std::string_view kRowName = std::get<I>(W::kControls).name;
template <class W, std::size_t I> inline constexpr auto kRowDesign = std::get<I>(W::kControls).design;

} // namespace calculators
