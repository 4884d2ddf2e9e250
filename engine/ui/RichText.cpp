// The rich-text tags of labels: <color=NAME>, <color=#RRGGBB>, <color=#RRGGBBAA> and <b>.
// A tag counts only when it is closed in the right order; anything else stays in the text as
// the player typed or the designer wrote it.

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

enum class Kind { Plain, OpenColor, CloseColor, OpenBold, CloseBold };

struct Token {
    Kind kind = Kind::Plain;
    std::string raw;  // the source text, written back when the tag goes unmatched
    Color color;
    bool matched = false;
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Reads the tag whose body (between '<' and '>') is `body`; false for anything unknown.
bool ReadTag(const std::string& body, Token& out) {
    const std::string lower = Lower(body);
    if (lower == "b") {
        out.kind = Kind::OpenBold;
        return true;
    }
    if (lower == "/b") {
        out.kind = Kind::CloseBold;
        return true;
    }
    if (lower == "/color") {
        out.kind = Kind::CloseColor;
        return true;
    }
    if (lower.rfind("color=", 0) == 0) {
        std::string value = body.substr(6);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        if (!Color::Parse(value, out.color)) return false;
        out.kind = Kind::OpenColor;
        return true;
    }
    return false;
}

std::vector<Token> Tokenize(const std::string& text) {
    std::vector<Token> tokens;
    auto plain = [&](std::string_view s) {
        if (tokens.empty() || tokens.back().kind != Kind::Plain) tokens.push_back({});
        tokens.back().raw.append(s);
    };
    size_t i = 0;
    while (i < text.size()) {
        const size_t lt = text.find('<', i);
        if (lt == std::string::npos) {
            plain(std::string_view(text).substr(i));
            break;
        }
        plain(std::string_view(text).substr(i, lt - i));
        const size_t gt = text.find('>', lt + 1);
        Token tag;
        if (gt != std::string::npos && ReadTag(text.substr(lt + 1, gt - lt - 1), tag)) {
            tag.raw = text.substr(lt, gt - lt + 1);
            tokens.push_back(std::move(tag));
            i = gt + 1;
        } else {
            plain("<");  // not a tag we know: the '<' is text and scanning goes on after it
            i = lt + 1;
        }
    }
    return tokens;
}

// Pairs each closing tag with the innermost open tag when that one is of its kind.
void Match(std::vector<Token>& tokens) {
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Kind k = tokens[i].kind;
        if (k == Kind::OpenColor || k == Kind::OpenBold) {
            open.push_back(i);
        } else if (k == Kind::CloseColor || k == Kind::CloseBold) {
            const Kind wanted = k == Kind::CloseColor ? Kind::OpenColor : Kind::OpenBold;
            if (!open.empty() && tokens[open.back()].kind == wanted) {
                tokens[open.back()].matched = true;
                tokens[i].matched = true;
                open.pop_back();
            }
        }
    }
}

}  // namespace

std::vector<TextRun> Text::ParseRichText(const std::string& text, Color base, bool bold) {
    std::vector<Token> tokens = Tokenize(text);
    Match(tokens);

    struct Style {
        Color color;
        bool bold;
    };
    std::vector<Style> styles{{base, bold}};
    std::vector<TextRun> runs;
    auto emit = [&](const std::string& s) {
        if (s.empty()) return;
        const Style& st = styles.back();
        if (!runs.empty() && runs.back().color == st.color && runs.back().bold == st.bold) {
            runs.back().text += s;
        } else {
            runs.push_back({s, st.color, st.bold});
        }
    };
    for (const Token& t : tokens) {
        if (t.kind == Kind::Plain || !t.matched) {
            emit(t.raw);
        } else if (t.kind == Kind::OpenColor) {
            styles.push_back({t.color, styles.back().bold});
        } else if (t.kind == Kind::OpenBold) {
            styles.push_back({styles.back().color, true});
        } else {
            styles.pop_back();
        }
    }
    return runs;
}

}  // namespace engine::ui
