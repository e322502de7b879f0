/*
 * Reads a JSON text in one pass and looks up members of the result. All the parsing methods share
 * one cursor, pos_, which moves only forward: value looks at the next character and hands over to
 * the method for that kind, and object and array call value again one level deeper. An empty
 * optional means failure and is passed straight up, so one error anywhere rejects the whole text.
 */
#include "engine/host/Json.h"

#include "engine/base/ParseNumber.h"
#include "engine/base/Utf8.h"

#include <cctype>
#include <charconv>

namespace eng {

namespace {

// Recursive descent over the text; nesting is bounded so hostile input cannot exhaust the stack.
class Parser {
public:
    // Keeps only a view, so the text must outlive the parser.
    explicit Parser(std::string_view text) : s_(text) {}

    std::optional<Json> document() {
        auto v = value(0);
        skipSpace();
        // Only white space may follow the value: in "1 2" the cursor stops at the 2, short of the
        // end, and the text is rejected.
        if (!v || pos_ != s_.size())
            return std::nullopt;
        return v;
    }

private:
    static constexpr int kMaxDepth = 256;

    void skipSpace() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\r' || s_[pos_] == '\t'))
            ++pos_;
    }
    // Skips white space first, and that stays skipped even when the character does not match.
    bool eat(char c) {
        skipSpace();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // Moves the cursor only on a full match, so callers can try one word after another from the
    // same place.
    bool word(std::string_view w) {
        if (s_.substr(pos_, w.size()) != w)
            return false;
        pos_ += w.size();
        return true;
    }

    std::optional<Json> value(int depth) {
        // The outermost value has depth 0. An empty array as the 257th level still passes at depth
        // 256, but an element inside it would have depth 257 and fail.
        if (depth > kMaxDepth)
            return std::nullopt;
        skipSpace();
        if (pos_ >= s_.size())
            return std::nullopt;
        const char c = s_[pos_];
        if (c == '{')
            return object(depth);
        if (c == '[')
            return array(depth);
        if (c == '"') {
            auto str = string();
            return str ? std::optional<Json>(Json(std::move(*str))) : std::nullopt;
        }
        if (word("null"))
            return Json();
        if (word("true"))
            return Json(true);
        if (word("false"))
            return Json(false);
        return number();
    }

    std::optional<Json> object(int depth) {
        ++pos_;
        Json out = Json::object();
        if (eat('}'))
            return out;
        do {
            // string expects the cursor right on the opening quote and skips nothing itself.
            skipSpace();
            auto key = string();
            if (!key || !eat(':'))
                return std::nullopt;
            auto v = value(depth + 1);
            if (!v)
                return std::nullopt;
            // The key and value are moved out, so neither may be used after this.
            out.set(std::move(*key), std::move(*v));
        } while (eat(','));
        return eat('}') ? std::optional<Json>(std::move(out)) : std::nullopt;
    }

    std::optional<Json> array(int depth) {
        ++pos_;
        Json out = Json::array();
        if (eat(']'))
            return out;
        do {
            // After a comma a value is required. For "[1,]" this call meets the bracket, number
            // finds no characters, and the array fails.
            auto v = value(depth + 1);
            if (!v)
                return std::nullopt;
            out.push(std::move(*v));
        } while (eat(','));
        return eat(']') ? std::optional<Json>(std::move(out)) : std::nullopt;
    }

    std::optional<Json> number() {
        const size_t start = pos_;
        bool integral = true;
        // Only gathers the characters a number can contain; whether they form one is decided by
        // the conversions below.
        while (pos_ < s_.size() &&
               (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '-' || s_[pos_] == '+' ||
                s_[pos_] == '.' || s_[pos_] == 'e' || s_[pos_] == 'E')) {
            if (s_[pos_] == '.' || s_[pos_] == 'e' || s_[pos_] == 'E')
                integral = false;
            ++pos_;
        }
        const char* first = s_.data() + start;
        const char* last = s_.data() + pos_;
        // Any character that starts no known value ends up here with nothing gathered, which makes
        // this the error exit of value.
        if (first == last)
            return std::nullopt;
        if (integral) {
            int64_t i = 0;
            auto [p, ec] = std::from_chars(first, last, i);
            // An integer too large for 64 bits, such as 9223372036854775808, is not an error here;
            // it goes on to be read as a double.
            if (ec == std::errc() && p == last)
                return Json(i);
        }
        double d = 0;
        if (!parseDouble({first, static_cast<size_t>(last - first)}, d))
            return std::nullopt;
        return Json(d);
    }

    std::optional<uint32_t> hex4() {
        if (pos_ + 4 > s_.size())
            return std::nullopt;
        uint32_t v = 0;
        auto [p, ec] = std::from_chars(s_.data() + pos_, s_.data() + pos_ + 4, v, 16);
        // All four characters must be hex digits: "12G4" converts but stops after two, so it is
        // refused.
        if (ec != std::errc() || p != s_.data() + pos_ + 4)
            return std::nullopt;
        pos_ += 4;
        return v;
    }

    std::optional<std::string> string() {
        if (pos_ >= s_.size() || s_[pos_] != '"')
            return std::nullopt;
        ++pos_;
        std::string out;
        while (pos_ < s_.size()) {
            const char c = s_[pos_++];
            if (c == '"')
                return out;
            // A raw control character, such as a line break, must be escaped. The cast keeps bytes
            // from 0x80 up from counting as negative; they are copied unchanged.
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size())
                return std::nullopt;
            switch (s_[pos_++]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                auto cp = hex4();
                if (!cp)
                    return std::nullopt;
                // Characters beyond 0xFFFF come as two escapes. For D83D and DE00 the sum is
                // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high half with no escape after it
                // drops to the next branch and fails, as does a low half on its own.
                if (*cp >= 0xD800 && *cp < 0xDC00 && word("\\u")) {
                    auto low = hex4();
                    if (!low || *low < 0xDC00 || *low >= 0xE000)
                        return std::nullopt;
                    *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
                } else if (*cp >= 0xD800 && *cp < 0xE000) {
                    return std::nullopt;
                }
                appendUtf8(out, static_cast<char32_t>(*cp));
                break;
            }
            default:
                return std::nullopt;
            }
        }
        // The text ended before the closing quote.
        return std::nullopt;
    }

    std::string_view s_;
    size_t pos_ = 0;
};

} // namespace

std::optional<Json> Json::parse(std::string_view text) {
    return Parser(text).document();
}

// Compares the members one by one, so the cost grows with the size of the object. Gives null for a
// value that is no object as well as for an absent key; the pointer leads into this value and is
// good only while that member stays in place.
const Json* Json::find(std::string_view key) const {
    if (const Object* o = asObject())
        for (const auto& [k, v] : *o)
            if (k == key)
                return &v;
    return nullptr;
}

} // namespace eng
