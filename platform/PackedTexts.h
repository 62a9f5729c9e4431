#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

// A constant table of texts kept as one block of characters and offsets into
// it. A table of string_views holds a pointer for every text, which the
// loader relocates at every start, so that its pages become the process's
// own; this form holds none and stays in read-only pages shared with the
// program's file. Identical texts are kept once and give the same view.
//
//   constexpr std::array<std::string_view, N> kSource = {...};  // compile time only
//   constexpr auto kPacked = packTexts<packedSize(kSource)>(kSource);
//   kPacked[i]  // kSource[i], as a view into kPacked's characters
template <std::size_t Count, std::size_t Chars>
struct PackedTexts {
    using Offset = std::conditional_t<(Chars <= 0xffff), std::uint16_t, std::uint32_t>;
    std::array<char, Chars> chars{};
    std::array<Offset, Count> start{};
    std::array<Offset, Count> size{};

    constexpr std::string_view operator[](std::size_t i) const {
        return {chars.data() + start[i], size[i]};
    }
};

namespace packed {

// For each text, the index of the first text equal to it (its own where it
// is the first). Found through a table of hashes, not by comparing every
// pair: the compilers bound the steps of a constant evaluation (clang's
// default is about a million), and the pairs of a table of a thousand texts
// take several times that.
template <std::size_t Count>
constexpr std::array<std::size_t, Count> firstEqual(
    const std::array<std::string_view, Count>& texts) {
    constexpr std::size_t kSlots = [] {
        std::size_t n = 1;
        while (n < 2 * Count) n *= 2;
        return n;
    }();
    std::array<std::size_t, kSlots> slot{};  // a text's index + 1; 0 is free
    std::array<std::size_t, Count> first{};
    for (std::size_t i = 0; i < Count; ++i) {
        std::uint32_t hash = 2166136261u;  // FNV-1a
        for (const char c : texts[i]) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        std::size_t at = hash & (kSlots - 1);
        while (slot[at] != 0 && texts[slot[at] - 1] != texts[i]) at = (at + 1) & (kSlots - 1);
        if (slot[at] == 0)
            slot[at] = i + 1;
        first[i] = slot[at] - 1;
    }
    return first;
}

}  // namespace packed

// The characters the distinct texts take together (at least 1).
template <std::size_t Count>
constexpr std::size_t packedSize(const std::array<std::string_view, Count>& texts) {
    const auto first = packed::firstEqual(texts);
    std::size_t n = 0;
    for (std::size_t i = 0; i < Count; ++i)
        if (first[i] == i)
            n += texts[i].size();
    return n == 0 ? 1 : n;
}

template <std::size_t Chars, std::size_t Count>
constexpr PackedTexts<Count, Chars> packTexts(const std::array<std::string_view, Count>& texts) {
    using Offset = typename PackedTexts<Count, Chars>::Offset;
    PackedTexts<Count, Chars> p{};
    const auto first = packed::firstEqual(texts);
    std::size_t at = 0;
    for (std::size_t i = 0; i < Count; ++i) {
        if (first[i] != i) {
            p.start[i] = p.start[first[i]];
            p.size[i] = p.size[first[i]];
            continue;
        }
        p.start[i] = static_cast<Offset>(at);
        p.size[i] = static_cast<Offset>(texts[i].size());
        for (const char c : texts[i]) p.chars[at++] = c;
    }
    return p;
}
