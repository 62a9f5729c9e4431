#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/PackedTexts.h"
#include "platform/Screen.h"

// A narrative text as its lines; an empty line is a real empty line.
using TextLines = std::span<const std::string_view>;

// One row of a text table: the number of the item, person or scenery noun it
// describes, and its lines, padded with empty ones to the table's width. Only
// the padding after the last line is dropped; an empty line inside stays.
template <std::size_t MaxLines>
struct KeyedText {
    int key = 0;
    std::array<std::string_view, MaxLines> lines{};

    constexpr TextLines text() const {
        std::size_t n = MaxLines;
        while (n > 0 && lines[n - 1].empty()) --n;
        return {lines.data(), n};
    }
};

// Whether row k of a table describes thing k, so that the table is looked up by number.
template <std::size_t MaxLines, std::size_t Rows>
constexpr bool keyedInOrder(const std::array<KeyedText<MaxLines>, Rows>& table) {
    for (std::size_t k = 0; k < Rows; ++k) {
        if (table[k].key != static_cast<int>(k))
            return false;
    }
    return true;
}

// A keyed table's lines in a row, row by row, to be packed (PackedTexts.h).
template <std::size_t MaxLines, std::size_t Rows>
constexpr std::array<std::string_view, Rows * MaxLines> keyedLines(
    const std::array<KeyedText<MaxLines>, Rows>& table) {
    std::array<std::string_view, Rows * MaxLines> lines{};
    for (std::size_t k = 0; k < Rows; ++k)
        for (std::size_t i = 0; i < MaxLines; ++i) lines[k * MaxLines + i] = table[k].lines[i];
    return lines;
}

// The table again from its packed lines, row k keyed k.
template <std::size_t MaxLines, std::size_t Rows, std::size_t Chars>
std::array<KeyedText<MaxLines>, Rows> unpackKeyed(
    const PackedTexts<Rows * MaxLines, Chars>& lines) {
    std::array<KeyedText<MaxLines>, Rows> table{};
    for (std::size_t k = 0; k < Rows; ++k) {
        table[k].key = static_cast<int>(k);
        for (std::size_t i = 0; i < MaxLines; ++i) table[k].lines[i] = lines[k * MaxLines + i];
    }
    return table;
}

// A keyed table (constexpr, in order) as the program reads it. Natively its
// texts are packed and its views made the first time it is read, so that no
// pointer of it is relocated at the start; WebAssembly relocates nothing, and
// there the table is read as it is (less code for the page to fetch).
template <const auto& Table>
const auto& keyedTable() {
#ifdef __EMSCRIPTEN__
    return Table;
#else
    using Rows = std::remove_cvref_t<decltype(Table)>;
    constexpr std::size_t kMaxLines = std::tuple_size_v<decltype(Rows::value_type::lines)>;
    static constexpr auto kLines = keyedLines(Table);
    static constexpr auto kPacked = packTexts<packedSize(kLines)>(kLines);
    static const auto table = unpackKeyed<kMaxLines, std::tuple_size_v<Rows> >(kPacked);
    return table;
#endif
}
