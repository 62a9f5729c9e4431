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

// The index of the first text equal to texts[i].
template <std::size_t Count>
constexpr std::size_t firstEqual(const std::array<std::string_view, Count>& texts, std::size_t i) {
    for (std::size_t j = 0; j < i; ++j)
        if (texts[j] == texts[i])
            return j;
    return i;
}

}  // namespace packed

// The characters the distinct texts take together (at least 1).
template <std::size_t Count>
constexpr std::size_t packedSize(const std::array<std::string_view, Count>& texts) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < Count; ++i)
        if (packed::firstEqual(texts, i) == i)
            n += texts[i].size();
    return n == 0 ? 1 : n;
}

template <std::size_t Chars, std::size_t Count>
constexpr PackedTexts<Count, Chars> packTexts(const std::array<std::string_view, Count>& texts) {
    using Offset = typename PackedTexts<Count, Chars>::Offset;
    PackedTexts<Count, Chars> p{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < Count; ++i) {
        const std::size_t first = packed::firstEqual(texts, i);
        if (first != i) {
            p.start[i] = p.start[first];
            p.size[i] = p.size[first];
            continue;
        }
        p.start[i] = static_cast<Offset>(at);
        p.size[i] = static_cast<Offset>(texts[i].size());
        for (const char c : texts[i]) p.chars[at++] = c;
    }
    return p;
}
