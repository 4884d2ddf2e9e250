#pragma once
// A language's plural rule, from the Plural-Forms field of its header:
//     nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);
// The expression is the C subset gettext allows: n, whole numbers, ! * / % + - < > <= >= == !=
// && || ?: and parentheses, evaluated on unsigned whole numbers as gettext does.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::i18n {

class PluralRule {
public:
    // English: two forms, the first for 1.
    PluralRule();

    // The rule of a Plural-Forms value, or none with `why` set.
    static std::optional<PluralRule> Parse(std::string_view pluralForms, std::string& why);

    int count() const { return count_; }
    // The form for `n` (a negative count takes the form of its size), or -1 when the expression
    // divides by zero or answers a form past count().
    int FormFor(long long n) const;

    struct Node {
        enum Kind : uint8_t { Number, N, Not, Binary, Choice } kind = Number;
        std::string op;  // of a Binary node
        uint64_t value = 0;
        int a = -1, b = -1, c = -1;  // operands, as indexes into nodes_
    };

private:
    std::vector<Node> nodes_;
    int root_ = -1;
    int count_ = 2;
};

}  // namespace engine::i18n
