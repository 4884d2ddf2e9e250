/*
 * Compiles the plural expression of a Plural-Forms header into a flat vector of nodes and
 * evaluates it for a count. Parse splits the header into its settings, then a Parser with a method
 * per precedence level appends nodes that refer to their operands by index, and FormFor walks them
 * from the root through Eval. Parse failures travel up as index -1 with the first reason kept,
 * evaluation failures as an empty optional. Operands are added before the node that uses them, so
 * the indexes cannot form a cycle and the walk ends.
 */
#include "engine/i18n/PluralRule.h"

#include <cctype>

namespace engine::i18n {

namespace {

// A recursive descent over the expression, in C's precedence; nesting is bounded so that a
// damaged header cannot run the stack out.
class Parser {
public:
    Parser(std::string_view text, std::vector<PluralRule::Node>& nodes) : s_(text), nodes_(nodes) {}

    int Expression() { return Conditional(); }
    bool AtEnd() {
        Skip();
        return i_ >= s_.size();
    }
    std::string error;

private:
    using Node = PluralRule::Node;

    void Skip() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    // Consumes the token only if it comes next. On false, i_ has moved past spaces at most, so
    // callers can try one operator after another.
    bool Eat(std::string_view token) {
        Skip();
        if (s_.substr(i_, token.size()) != token) return false;
        // "<" is not the start of "<=", nor "!" of "!=", nor "=" alone anything.
        if (token.size() == 1 && (token == "<" || token == ">" || token == "!") && s_.substr(i_ + 1, 1) == "=") return false;
        if (token.size() == 1 && (token == "&" || token == "|")) return false;
        i_ += token.size();
        return true;
    }
    // Answers the new node's index, which the parsing methods hand to each other. The limit also
    // bounds the recursion of Eval: a long chain such as n+n+n builds a tree as deep as its
    // operators without any nesting in the parser.
    int Add(Node node) {
        // A plural rule is a line; a huge one is a damaged header (and would recurse deep).
        if (nodes_.size() >= 400) return Fail("the expression is too long");
        nodes_.push_back(std::move(node));
        return static_cast<int>(nodes_.size()) - 1;
    }
    // The first reason is kept, since callers higher up may fail again as a consequence. The
    // position counts from the start of the trimmed expression.
    int Fail(const std::string& why) {
        if (error.empty()) error = why + " at " + std::to_string(i_);
        return -1;
    }
    // Passes a failed operand on, so callers need not check before combining.
    int Binary(std::string op, int a, int b) {
        if (a < 0 || b < 0) return -1;
        Node node;
        node.kind = Node::Binary;
        node.op = std::move(op);
        node.a = a;
        node.b = b;
        return Add(node);
    }

    int Conditional() {
        // Parentheses and both branches of a choice come back through here, and Unary adds its
        // runs of '!' to the same count. The failing returns leave depth_ raised, which does not
        // matter because a failure ends the parse.
        if (++depth_ > 100) return Fail("nested too deep");
        const int cond = Or();
        int result = cond;
        if (cond >= 0 && Eat("?")) {
            const int yes = Conditional();
            if (!Eat(":")) return Fail("':' expected");
            // Recursing here nests a chain of choices to the right, as in C: in a ? 0 : b ? 1 : 2,
            // b is looked at only when a is zero.
            const int no = Conditional();
            if (yes < 0 || no < 0) return -1;
            Node node;
            node.kind = Node::Choice;
            node.a = cond;
            node.b = yes;
            node.c = no;
            result = Add(node);
        }
        --depth_;
        return result;
    }
    int Or() {
        int left = And();
        while (left >= 0 && Eat("||")) left = Binary("||", left, And());
        return left;
    }
    int And() {
        int left = Equality();
        while (left >= 0 && Eat("&&")) left = Binary("&&", left, Equality());
        return left;
    }
    int Equality() {
        int left = Relation();
        for (;;) {
            if (left < 0) return left;
            if (Eat("==")) left = Binary("==", left, Relation());
            else if (Eat("!=")) left = Binary("!=", left, Relation());
            else return left;
        }
    }
    int Relation() {
        int left = Sum();
        for (;;) {
            if (left < 0) return left;
            if (Eat("<=")) left = Binary("<=", left, Sum());
            else if (Eat(">=")) left = Binary(">=", left, Sum());
            else if (Eat("<")) left = Binary("<", left, Sum());
            else if (Eat(">")) left = Binary(">", left, Sum());
            else return left;
        }
    }
    int Sum() {
        int left = Product();
        // The loop groups to the left: 9-3-2 becomes (9-3)-2, which is 4, where grouping to the
        // right would give 8.
        for (;;) {
            if (left < 0) return left;
            if (Eat("+")) left = Binary("+", left, Product());
            else if (Eat("-")) left = Binary("-", left, Product());
            else return left;
        }
    }
    int Product() {
        int left = Unary();
        for (;;) {
            if (left < 0) return left;
            if (Eat("*")) left = Binary("*", left, Unary());
            else if (Eat("/")) left = Binary("/", left, Unary());
            else if (Eat("%")) left = Binary("%", left, Unary());
            else return left;
        }
    }
    int Unary() {
        if (Eat("!")) {
            if (++depth_ > 100) return Fail("nested too deep");
            const int operand = Unary();
            --depth_;
            if (operand < 0) return -1;
            Node node;
            node.kind = Node::Not;
            node.a = operand;
            return Add(node);
        }
        return Primary();
    }
    int Primary() {
        Skip();
        if (Eat("(")) {
            const int inner = Conditional();
            if (inner < 0) return -1;
            if (!Eat(")")) return Fail("')' expected");
            return inner;
        }
        if (i_ < s_.size() && s_[i_] == 'n') {
            ++i_;
            Node node;
            node.kind = Node::N;
            return Add(node);
        }
        if (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            uint64_t value = 0;
            while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
                // Tested before each further digit, so the value cannot pass 1000000009 and never
                // overflows.
                if (value > 100000000) return Fail("a number too large");
                value = value * 10 + static_cast<uint64_t>(s_[i_++] - '0');
            }
            Node node;
            node.value = value;
            return Add(node);
        }
        return Fail("n, a number or '(' expected");
    }

    std::string_view s_;
    size_t i_ = 0;
    int depth_ = 0;
    std::vector<PluralRule::Node>& nodes_;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The value after "key=" in "nplurals=3; plural=...;", or none.
std::optional<std::string_view> Setting(std::string_view text, std::string_view key) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(';', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        // Splits at the first '=', so plural=n==1 keeps n==1 as its value. The whole key is
        // compared, so plural does not match nplurals.
        const size_t eq = part.find('=');
        if (eq != std::string_view::npos && Trim(part.substr(0, eq)) == key) return Trim(part.substr(eq + 1));
    }
    return std::nullopt;
}

// The value of node `i`, or none on a division by zero.
std::optional<uint64_t> Eval(const std::vector<PluralRule::Node>& nodes, int i, uint64_t n) {
    const PluralRule::Node& node = nodes[static_cast<size_t>(i)];
    switch (node.kind) {
    case PluralRule::Node::Number: return node.value;
    case PluralRule::Node::N: return n;
    case PluralRule::Node::Not: {
        const auto a = Eval(nodes, node.a, n);
        if (!a) return std::nullopt;
        return *a == 0 ? 1 : 0;
    }
    case PluralRule::Node::Choice: {
        const auto c = Eval(nodes, node.a, n);
        if (!c) return std::nullopt;
        // Only the chosen branch is evaluated, so a division by zero in the other one does not
        // spoil the result.
        return Eval(nodes, *c ? node.b : node.c, n);
    }
    case PluralRule::Node::Binary: break;
    }
    const auto a = Eval(nodes, node.a, n);
    if (!a) return std::nullopt;
    // && and || leave the right side alone when the left decides, as C does.
    if (node.op == "&&" && !*a) return 0;
    if (node.op == "||" && *a) return 1;
    const auto b = Eval(nodes, node.b, n);
    if (!b) return std::nullopt;
    const std::string& op = node.op;
    if (op == "&&" || op == "||") return *b ? 1 : 0;
    if (op == "==") return *a == *b;
    if (op == "!=") return *a != *b;
    if (op == "<") return *a < *b;
    if (op == ">") return *a > *b;
    if (op == "<=") return *a <= *b;
    if (op == ">=") return *a >= *b;
    if (op == "+") return *a + *b;
    // Unsigned arithmetic wraps below zero: with n = 1, n-2 is 18446744073709551615, not -1.
    if (op == "-") return *a - *b;
    if (op == "*") return *a * *b;
    if (*b == 0) return std::nullopt;
    if (op == "/") return *a / *b;
    return *a % *b;
}

}  // namespace

// Nodes 0 and 1 are the operands of node 2, the root. For n = 1 the comparison gives 0, the
// singular form; for 0 or 5 it gives 1.
PluralRule::PluralRule() {
    // n != 1
    nodes_ = {Node{Node::N, "", 0}, Node{Node::Number, "", 1}, Node{Node::Binary, "!=", 0, 0, 1}};
    root_ = 2;
    count_ = 2;
}

std::optional<PluralRule> PluralRule::Parse(std::string_view pluralForms, std::string& why) {
    const auto count = Setting(pluralForms, "nplurals");
    const auto expression = Setting(pluralForms, "plural");
    if (!count || !expression) {
        why = "Plural-Forms needs nplurals= and plural=";
        return std::nullopt;
    }
    int n = 0;
    for (char c : *count) {
        // n is tested before it grows, which keeps a long run of digits from overflowing. 100
        // still gets through the loop and is refused by the range check below, as is an empty
        // value, which leaves 0.
        if (!std::isdigit(static_cast<unsigned char>(c)) || n > 10) {
            why = "nplurals is not a small whole number";
            return std::nullopt;
        }
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > 10) {
        why = "nplurals is not between 1 and 10";
        return std::nullopt;
    }
    PluralRule rule;
    // Drops the English nodes the constructor put in, so that the limit in Add counts this
    // expression alone.
    rule.nodes_.clear();
    Parser parser(*expression, rule.nodes_);
    rule.root_ = parser.Expression();
    // A valid start is not enough: "n 5" parses as n and leaves the 5 behind.
    if (rule.root_ >= 0 && !parser.AtEnd()) parser.error = "text after the expression";
    if (rule.root_ < 0 || !parser.error.empty()) {
        why = "plural=" + std::string(*expression) + ": " + parser.error;
        return std::nullopt;
    }
    rule.count_ = n;
    return rule;
}

int PluralRule::FormFor(long long n) const {
    // Adding 1 before negating keeps the smallest long long from overflowing: -5 becomes 4, then
    // 5.
    const uint64_t size = n < 0 ? static_cast<uint64_t>(-(n + 1)) + 1 : static_cast<uint64_t>(n);
    const auto form = Eval(nodes_, root_, size);
    // A rule can pass Parse and still answer too high a form, as plural=n with nplurals=2 does for
    // 5, so the range is checked for each count.
    if (!form || *form >= static_cast<uint64_t>(count_)) return -1;
    return static_cast<int>(*form);
}

}  // namespace engine::i18n
