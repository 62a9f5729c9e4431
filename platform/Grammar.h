#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Language.h"

// The grammar a translation needs where Dutch has a rule of its own in the
// code: texts that count (plural forms, as gettext has them) and nouns with
// their articles.

// A text that counts, looked up by its key: its Dutch for a count of one and
// for any other count (the Dutch rule is gettext's "n != 1"); a translation
// has as many forms as its language's plural rule (po/LL.po: Plural-Forms,
// msgstr[0], msgstr[1], ...). Written where it is printed:
// screen.printTemplate(counted("inventory.moneyBesides", "... {1} gulden.",
// "... {1} gulden."), money).
struct Counted {
    std::uint32_t key;  // keyHash of its key, as a keyed text's
    std::string_view one;
    std::string_view other;
};
consteval Counted counted(std::string_view key, std::string_view one, std::string_view other) {
    return {keyHash(key), one, other};
}

// The form of `text` for `count` in the language in use: the Dutch where
// the language has no translation of it.
std::string_view countedText(const Counted& text, std::uint64_t count);

// The key under which a translation's table holds its plural rule, as
// po/catalogue.py compiles the Plural-Forms of its header: the number of
// forms, then the expression in postfix order, blank-separated ("2 n 1 !=";
// "c a b ?:" is c ? a : b), its values unsigned 64-bit, x / 0 and x % 0 0.
inline constexpr std::string_view kPluralRuleKey = "Plural-Forms";
// Between the forms of a text that counts, in a table.
inline constexpr char kPluralSeparator = '\x1f';

// The form (0 for the first) that `count` takes by a compiled plural rule;
// nothing where the rule is no such program or names no form it has.
std::optional<std::size_t> pluralForm(std::string_view rule, std::uint64_t count);

// A noun with its article as the game prints it at one place (the
// inventory, what lies here, a sentence around it): the Dutch prints its
// article and its word as the game always has, the article with what goes
// before it and the word an item of its own; a translation prints the
// noun's phrase for the place, looked up by its key (noun.ITEM.PLACE, its
// Dutch the article and the word: "een paling"), so that each language
// gives its own article, gender and case.
struct Noun {
    std::string_view article;  // the Dutch article with its blank: "een "
    std::string_view word;     // the Dutch word: "paling"
    Text phrase;               // keyed("noun.paling.inventory", "een paling")
};
