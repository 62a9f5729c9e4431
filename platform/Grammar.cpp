/*
 * Picks the form of a counting text that fits a number. A language's plural rule is a small
 * postfix program, which is read token by token and run on a fixed stack; the number it leaves is
 * the index of a form in the translated text, whose forms are joined by a separator. A rule that
 * fails in any way yields no index, and the choice falls back to the Dutch split between one and
 * other.
 */
#include "platform/Grammar.h"

#include <array>
#include <charconv>

namespace {

// The next blank-separated token of `rest`, taken from it.
std::string_view nextToken(std::string_view& rest) {
    // Only the blank separates tokens. An empty result means the rule is used up, which is what
    // ends the loop in pluralForm.
    const auto start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    const auto end = std::min(rest.find(' '), rest.size());
    const std::string_view token = rest.substr(0, end);
    rest.remove_prefix(end);
    return token;
}

std::optional<std::uint64_t> numberOf(std::string_view token) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The whole token must be digits: "12x" is refused, and so is a number too large for 64 bits.
    if (error != std::errc{} || end != token.data() + token.size())
        return std::nullopt;
    return value;
}

// One operator of the rule on the two values below the top of the stack
// (x, then y); nothing for a token that is none.
std::optional<std::uint64_t> apply(std::string_view op, std::uint64_t x, std::uint64_t y) {
    if (op == "||")
        return x != 0 || y != 0;
    if (op == "&&")
        return x != 0 && y != 0;
    if (op == "==")
        return x == y;
    if (op == "!=")
        return x != y;
    if (op == "<")
        return x < y;
    if (op == ">")
        return x > y;
    if (op == "<=")
        return x <= y;
    if (op == ">=")
        return x >= y;
    if (op == "+")
        return x + y;
    // Unsigned, so 0 - 1 wraps round to the largest value instead of going negative.
    if (op == "-")
        return x - y;
    if (op == "*")
        return x * y;
    if (op == "/")
        return y == 0 ? 0 : x / y;
    if (op == "%")
        return y == 0 ? 0 : x % y;
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> pluralForm(std::string_view rule, std::uint64_t count) {
    const auto forms = numberOf(nextToken(rule));
    if (!forms || *forms == 0)
        return std::nullopt;
    // The depth is checked before every push and pop, so a damaged rule ends in nothing and not
    // outside the array.
    std::array<std::uint64_t, 32> stack{};
    std::size_t depth = 0;
    for (std::string_view token = nextToken(rule); !token.empty(); token = nextToken(rule)) {
        if (token == "n" || (token.front() >= '0' && token.front() <= '9')) {
            const auto value = token == "n" ? std::optional(count) : numberOf(token);
            if (!value || depth == stack.size())
                return std::nullopt;
            stack[depth++] = *value;
        } else if (token == "!") {
            if (depth < 1)
                return std::nullopt;
            stack[depth - 1] = stack[depth - 1] == 0;
        } else if (token == "?:") {
            if (depth < 3)
                return std::nullopt;
            // For c a b the condition's slot takes the result: with 1 7 9 on the stack the depth
            // falls from 3 to 1 and slot 0 becomes 7.
            depth -= 2;
            stack[depth - 1] = stack[depth - 1] != 0 ? stack[depth] : stack[depth + 1];
        } else {
            if (depth < 2)
                return std::nullopt;
            const auto value = apply(token, stack[depth - 2], stack[depth - 1]);
            if (!value)
                return std::nullopt;
            // The result replaces x and y is dropped. With "2 n 1 !=" and a count of 5, the stack
            // 5 1 becomes 1, the second form.
            stack[--depth - 1] = *value;
        }
    }
    // An empty expression leaves no value and a missing operator leaves several; both are refused.
    if (depth != 1 || stack[0] >= *forms)
        return std::nullopt;
    return static_cast<std::size_t>(stack[0]);
}

std::string_view countedText(const Counted& text, std::uint64_t count) {
    const std::string_view dutch = count == 1 ? text.one : text.other;
    if (inDutch())
        return dutch;
    const auto forms = translationByKeyHash(text.key);
    if (!forms)
        return dutch;
    // A rule that cannot be run (a damaged file) counts as Dutch does.
    const auto rule = translationByKey(kPluralRuleKey);
    std::size_t form = count == 1 ? 0 : 1;
    if (rule)
        form = pluralForm(*rule, count).value_or(form);
    std::string_view rest = *forms;
    for (std::size_t n = 0; n < form; ++n) {
        const auto next = rest.find(kPluralSeparator);
        if (next == std::string_view::npos)
            break;  // fewer forms than the rule names: the last
        rest.remove_prefix(next + 1);
    }
    // The last form has no separator after it, and substr then takes all that is left.
    return rest.substr(0, rest.find(kPluralSeparator));
}
