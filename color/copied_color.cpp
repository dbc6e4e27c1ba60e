#include "color/copied_color.h"

#include "color/ascii_digits.h"
#include "color/code_color.h"
#include "color/css_function.h"
#include "color/design_copy.h"
#include "color/notation_format.h"
#include "color/shown_text.h"
#include "color/text_blanks.h"

#include <QVarLengthArray>

namespace color {
namespace {

// Layers of code around a color: a rule, a declaration, a string, an attribute ...
constexpr int kDeepest = 6;
// Pieces of text read in one search; a text of more pieces is no copied color.
constexpr int kMostPieces = 256;
// A longer text (the clipboard's most, 64 KiB) is read only as a color alone: no code around
// one color is this long, and a megabyte is refused as fast as before.
constexpr qsizetype kLongestSnippet = 64 * 1024;

constexpr bool IsQuote(char16_t u) {
    return u == u'"' || u == u'\'' || u == u'`';
}

constexpr bool IsKeyChar(char16_t u) {
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           u == u'-' || u == u'_' || u == u'$' || u == u'@' || u == u'.' || IsCssBlank(u);
}

// Calls at(i) for every character outside brackets, quotes and comments; stops when it returns
// false.
template <typename At> void ForEachOutside(QStringView text, At at) {
    int depth = 0;
    char16_t quote = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (quote != 0) {
            if (u == u'\\') {
                ++i;
            } else if (u == quote) {
                quote = 0;
            }
            continue;
        }
        // A CSS comment holds nothing that splits or opens: "/* brand; don't */".
        if (u == u'/' && i + 1 < text.size() && text[i + 1] == u'*') {
            const qsizetype close = text.indexOf(u"*/", i + 2);
            i = close < 0 ? text.size() : close + 1;
            continue;
        }
        if (depth == 0 && !at(i)) {
            return;
        }
        if (IsQuote(u)) {
            quote = u;
        } else if (u == u'(' || u == u'[' || u == u'{') {
            ++depth;
        } else if ((u == u')' || u == u']' || u == u'}') && depth > 0) {
            --depth;
        }
    }
}

using Pieces = QVarLengthArray<QStringView, 8>;

// The text cut at every separator outside brackets and quotes; empty when there is none.
Pieces SplitOutside(QStringView text, bool (*separator)(char16_t)) {
    Pieces pieces;
    qsizetype from = 0;
    ForEachOutside(text, [&](qsizetype i) {
        if (separator(text[i].unicode())) {
            pieces.append(text.sliced(from, i - from));
            from = i + 1;
        }
        return true;
    });
    if (!pieces.isEmpty()) {
        pieces.append(text.sliced(from));
    }
    return pieces;
}

bool IsStatementEnd(char16_t u) {
    return u == u';' || u == u'\n' || u == u'\r';
}

bool IsComma(char16_t u) {
    return u == u',';
}

// What one piece of text gave.
struct Found {
    ColorReading reading;
    bool attempt = false;  // it looked like a color, so its refusal says what was wrong
    bool enclosed = false; // the color, or none, was found inside code or markup
};

// The pieces' findings together: their one color, or the first refusal that said what was
// wrong.
class Findings {
public:
    // False once no later piece can change the outcome.
    bool add(Found found) {
        if (found.reading.color) {
            if (color_) {
                final_ = Found{TwoColors(), true, true};
                return false;
            }
            color_ = std::move(found);
        } else if (found.reading.conclusive) {
            final_ = std::move(found);
            return false;
        } else if (found.attempt && !attempt_) {
            attempt_ = std::move(found);
        }
        return true;
    }
    Found result() const {
        Found result = final_ ? *final_ : color_ ? *color_ : attempt_ ? *attempt_ : Found{};
        result.enclosed = true;
        return result;
    }

private:
    std::optional<Found> color_;
    std::optional<Found> attempt_;
    std::optional<Found> final_;
};

class Search {
public:
    Found find(QStringView text, int depth, bool inValue);
    bool exhausted() const { return pieces_ > kMostPieces; }

private:
    Found combine(const Pieces& pieces, int depth, bool inValue);
    std::optional<Found> unwrap(QStringView text, int depth);
    std::optional<Found> element(QStringView text, int depth);
    std::optional<Found> declaration(QStringView text, int depth);
    Found findAlphaFirst(QStringView text, int depth, bool inValue);
    int pieces_ = 0;
    bool alphaFirst_ = false; // inside Android's XML, where #AARRGGBB has the opacity first
};

Found Search::combine(const Pieces& pieces, int depth, bool inValue) {
    Findings findings;
    for (QStringView piece : pieces) {
        if (!WithoutBlanksAround(piece).isEmpty() &&
            (!findings.add(find(piece, depth, inValue)) || exhausted())) {
            break;
        }
    }
    return findings.result();
}

Found Search::findAlphaFirst(QStringView text, int depth, bool inValue) {
    const bool outer = alphaFirst_;
    alphaFirst_ = true;
    Found found = find(text, depth, inValue);
    alphaFirst_ = outer;
    return found;
}

// Android's #ARGB and #AARRGGBB, read as the same color written the CSS way.
std::optional<ColorReading> ReadAlphaFirstHex(QStringView text) {
    const QStringView digits = text.sliced(qMin<qsizetype>(1, text.size()));
    if (!text.startsWith(u'#') || (digits.size() != 4 && digits.size() != 8) ||
        !AllHexDigits(digits)) {
        return std::nullopt;
    }
    const qsizetype alpha = digits.size() / 4;
    return ReadColorText(u'#' + digits.sliced(alpha).toString() + digits.first(alpha).toString());
}

// The inside of the text when its first brace or bracket outside quotes closes at its end.
std::optional<QStringView> Inside(QStringView text, char16_t open, QStringView& before) {
    if (!text.endsWith(QChar(open == u'[' ? u']' : u'}'))) {
        return std::nullopt;
    }
    qsizetype first = -1;
    bool closedEarly = false;
    ForEachOutside(text, [&](qsizetype i) {
        // Called only outside brackets: after the first one, only once it has closed.
        closedEarly = first >= 0;
        if (text[i] == open && first < 0) {
            first = i;
        }
        return !closedEarly;
    });
    if (first < 0 || closedEarly) {
        return std::nullopt;
    }
    before = WithoutBlanksAround(text.first(first));
    return text.sliced(first + 1, text.size() - first - 2);
}

// The pieces of code that hold what they hold whole: a quoted string, a rule or object in
// braces, a list in brackets, Tailwind's arbitrary value.
std::optional<Found> Search::unwrap(QStringView text, int depth) {
    const char16_t first = text.front().unicode();
    if (text.size() >= 2 && IsQuote(first) && text.back() == text.front()) {
        const QStringView inner = text.sliced(1, text.size() - 2);
        bool alone = true;
        for (qsizetype i = 0; i < inner.size() && alone; ++i) {
            i += inner[i] == u'\\' ? 1 : 0;
            alone = i >= inner.size() || inner[i] != text.front();
        }
        if (alone) {
            Found found = find(inner, depth, true);
            found.enclosed = true;
            return found;
        }
    }
    QStringView before;
    if (const std::optional<QStringView> body = Inside(text, u'{', before)) {
        Found found = find(*body, depth, false);
        found.enclosed = true;
        return found;
    }
    if (const std::optional<QStringView> list = Inside(text, u'[', before)) {
        if (before.isEmpty()) {
            Found found = find(*list, depth, true);
            found.enclosed = true;
            return found;
        }
        // bg-[#1a2b3c], text-[rgb(26_43_60)]: an underscore stands for a blank.
        if (before.endsWith(u'-') && !before.contains(u' ')) {
            QString spaced = list->toString();
            spaced.replace(u'_', u' ');
            Found found = find(spaced, depth, true);
            found.enclosed = true;
            return found;
        }
    }
    return std::nullopt;
}

// <rect fill="#1a2b3c"/>, <stop stop-color="..."/>, and Android's resources,
// <color name="brand">#FF1A2B3C</color>: the attributes and what the element holds.
std::optional<Found> Search::element(QStringView text, int depth) {
    if (!text.startsWith(u'<') || !text.endsWith(u'>')) {
        return std::nullopt;
    }
    qsizetype tagEnd = -1;
    ForEachOutside(text, [&](qsizetype i) {
        tagEnd = text[i] == u'>' ? i : -1;
        return tagEnd < 0;
    });
    if (tagEnd < 0) {
        return std::nullopt;
    }
    QStringView tag = text.sliced(1, tagEnd - 1);
    const bool alone = tag.endsWith(u'/');
    tag = alone ? tag.chopped(1) : tag;
    qsizetype nameEnd = 0;
    while (nameEnd < tag.size() && !IsCssBlank(tag[nameEnd].unicode())) {
        ++nameEnd;
    }
    const QStringView name = tag.first(nameEnd);
    const qsizetype closing = text.lastIndexOf(u"</");
    Findings findings;
    const QStringView attributes = tag.sliced(nameEnd);
    if (!WithoutBlanksAround(attributes).isEmpty()) {
        const Pieces each = SplitOutside(attributes, IsCssBlank);
        findings.add(each.isEmpty() ? find(attributes, depth, false) : combine(each, depth, false));
    }
    if (!alone && closing > tagEnd && !exhausted()) {
        const QStringView content = text.sliced(tagEnd + 1, closing - tagEnd - 1);
        const bool android = name == u"color" || name == u"item";
        findings.add(android ? findAlphaFirst(content, depth, false) : find(content, depth, false));
    }
    // Markup with no try at a color in it is refused as the text it is.
    Found found = findings.result();
    if (!found.reading.color && !found.attempt) {
        return std::nullopt;
    }
    return found;
}

// "color: #1a2b3c !important", "--brand: ...", "$brand: ...", "\"primary\": ...",
// "primary = ...", "const brand = ...", "fill=...": the value after the key.
std::optional<Found> Search::declaration(QStringView text, int depth) {
    qsizetype at = -1;
    ForEachOutside(text, [&](qsizetype i) {
        const char16_t u = text[i].unicode();
        const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : 0;
        if ((u == u':' && next != u':') || (u == u'=' && next != u'=' && next != u'>')) {
            at = i;
            return false;
        }
        return u != u':';
    });
    if (at <= 0) {
        return std::nullopt;
    }
    const QStringView key = WithoutBlanksAround(text.first(at));
    bool word = !key.isEmpty() && !IsQuote(key.front().unicode());
    for (QChar c : key) {
        word = word && IsKeyChar(c.unicode());
    }
    const bool quotedKey = key.size() >= 2 && IsQuote(key.front().unicode()) &&
                           key.back() == key.front() &&
                           !key.sliced(1, key.size() - 2).contains(key.front());
    if (!word && !quotedKey) {
        return std::nullopt;
    }
    QStringView value = WithoutBlanksAround(text.sliced(at + 1));
    if (value.endsWith(u"important", Qt::CaseInsensitive)) {
        const QStringView rest = WithoutBlanksAround(value.chopped(9));
        if (rest.endsWith(u'!')) {
            value = WithoutBlanksAround(rest.chopped(1));
        }
    }
    if (value.isEmpty()) {
        return Found{{std::nullopt, QString(), QString()}, false, true};
    }
    // android:textColor="#801A2B3C" has the opacity first.
    Found found = key == u"android" ? findAlphaFirst(value, depth, true) : find(value, depth, true);
    found.enclosed = true;
    // A value of one word was meant as a color name: "color: grean".
    bool oneWord = value.front().isLetter();
    for (QChar c : value) {
        oneWord = oneWord && !IsCssBlank(c.unicode());
    }
    if (oneWord && !found.attempt && !found.reading.color) {
        found = {ReadColorText(value), true, true};
    }
    return found;
}

// Whether the refusal of the text says what was wrong with a color: one written with "#" or
// "0x", a color function, or in a value any function ("linear-gradient() is not a color
// function").
bool LooksLikeColor(QStringView text, bool inValue) {
    if (text.startsWith(u'#') || text.startsWith(u"0x", Qt::CaseInsensitive)) {
        return true;
    }
    const qsizetype open = text.indexOf(u'(');
    if (open <= 0 || !text.endsWith(u')')) {
        return false;
    }
    const QStringView name = WithoutBlanksAround(text.first(open));
    bool word = true;
    for (QChar c : name) {
        word = word && (c.isLetterOrNumber() || c == u'-' || c == u'_');
    }
    return IsCssFunctionName(name) || name.compare(u"dec", Qt::CaseInsensitive) == 0 ||
           (inValue && word);
}

Found Search::find(QStringView text, int depth, bool inValue) {
    text = WithoutBlanksAround(text);
    if (++pieces_ > kMostPieces) {
        return {};
    }
    if (alphaFirst_) {
        if (std::optional<ColorReading> android = ReadAlphaFirstHex(text)) {
            return {std::move(*android), true, true};
        }
    }
    ColorReading alone = ReadColorText(text);
    if (alone.color || alone.conclusive || text.isEmpty()) {
        return {std::move(alone), true, false};
    }
    if (std::optional<ColorReading> code = ReadCodeColor(text)) {
        return {std::move(*code), true, true};
    }
    if (std::optional<ColorReading> copied = ReadDesignCopy(text)) {
        return {std::move(*copied), true, true};
    }
    const Found refused{std::move(alone), LooksLikeColor(text, inValue), false};
    if (depth == 0) {
        return refused;
    }
    if (const Pieces statements = SplitOutside(text, IsStatementEnd); !statements.isEmpty()) {
        return combine(statements, depth - 1, false);
    }
    if (std::optional<Found> inner = unwrap(text, depth - 1)) {
        return *inner;
    }
    if (std::optional<Found> inner = element(text, depth - 1)) {
        return *inner;
    }
    if (std::optional<Found> value = declaration(text, depth - 1)) {
        return *value;
    }
    if (const Pieces items = SplitOutside(text, IsComma); !items.isEmpty()) {
        return combine(items, depth - 1, inValue);
    }
    if (inValue) {
        if (const Pieces words = SplitOutside(text, IsCssBlank); !words.isEmpty()) {
            return combine(words, depth - 1, false);
        }
    }
    return refused;
}

} // namespace

ColorReading ReadCopiedColor(QStringView text) {
    if (text.size() > kLongestSnippet) {
        return ReadColorText(text);
    }
    Search search;
    Found found = search.find(text, kDeepest, false);
    const QStringView shown = WithoutBlanksAround(text);
    if (search.exhausted()) {
        return {std::nullopt, QString(),
                QStringLiteral("%1 has too many parts to find one color in; paste the color "
                               "alone")
                    .arg(ShownText(shown)),
                1, true};
    }
    ColorReading& reading = found.reading;
    if (!found.enclosed) {
        return reading;
    }
    if (reading.color) {
        const QString source =
            QStringLiteral("Read %1 from %2").arg(FormatHashHex(*reading.color), ShownText(shown));
        reading.note =
            reading.note.isEmpty() ? source : source + QStringLiteral(" — ") + reading.note;
    } else if (!found.attempt || reading.refusal.isEmpty()) {
        reading.refusal = QStringLiteral("%1 holds no color").arg(ShownText(shown));
    }
    return reading;
}

} // namespace color
