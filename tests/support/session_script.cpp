#include "tests/support/session_script.h"

namespace testing {
namespace {

QString EscapedPiece(QStringView piece) {
    QString out(u'"');
    for (const char32_t c : piece.toUcs4()) {
        switch (c) {
        case U'\\':
            out += QStringLiteral("\\\\");
            break;
        case U'"':
            out += QStringLiteral("\\\"");
            break;
        case U'\t':
            out += QStringLiteral("\\t");
            break;
        case U'\n':
            out += QStringLiteral("\\n");
            break;
        case U'\r':
            out += QStringLiteral("\\r");
            break;
        case U'\b':
            out += QStringLiteral("\\b");
            break;
        default:
            if (c >= 0x20 && c < 0x7F) {
                out += QChar(static_cast<char16_t>(c));
            } else {
                out += QStringLiteral("\\u{%1}").arg(static_cast<uint>(c), 0, 16);
            }
        }
    }
    return out + u'"';
}

// Long runs of one character are written as repeats, so a huge number stays one short line.
QString Quoted(const QString& text) {
    constexpr qsizetype kShortestRun = 8;
    QStringList pieces;
    QString plain;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype j = i + 1;
        while (j < text.size() && text[j] == text[i]) {
            ++j;
        }
        if (j - i >= kShortestRun && !text[i].isSurrogate()) {
            if (!plain.isEmpty()) {
                pieces.append(EscapedPiece(plain));
                plain.clear();
            }
            pieces.append(EscapedPiece(text.mid(i, 1)) + QStringLiteral("*%1").arg(j - i));
        } else {
            plain += text.mid(i, j - i);
        }
        i = j;
    }
    if (!plain.isEmpty() || pieces.isEmpty()) {
        pieces.append(EscapedPiece(plain));
    }
    return pieces.join(QStringLiteral(" + "));
}

// Reads one line of the text form; a reason on error.
class LineReader {
public:
    explicit LineReader(QStringView line) : line_(line) {}

    void skipBlanks() {
        while (pos_ < line_.size() && line_[pos_] == u' ') {
            ++pos_;
        }
    }
    bool atEnd() {
        skipBlanks();
        return pos_ >= line_.size() || line_[pos_] == u'#';
    }
    QString word() {
        skipBlanks();
        const qsizetype start = pos_;
        while (pos_ < line_.size() && line_[pos_] != u' ') {
            ++pos_;
        }
        return line_.mid(start, pos_ - start).toString();
    }
    bool peek(char16_t c) {
        skipBlanks();
        return pos_ < line_.size() && line_[pos_] == c;
    }

    std::optional<QString> text(QString& error) {
        QString out;
        for (;;) {
            std::optional<QString> piece = quotedPiece(error);
            if (!piece) {
                return std::nullopt;
            }
            int repeat = 1;
            if (peek(u'*')) {
                ++pos_;
                bool ok = false;
                repeat = word().toInt(&ok);
                if (!ok || repeat < 0) {
                    error = QStringLiteral("bad repeat count");
                    return std::nullopt;
                }
            }
            out += piece->repeated(repeat);
            if (!peek(u'+')) {
                return out;
            }
            ++pos_;
        }
    }

private:
    std::optional<QString> quotedPiece(QString& error) {
        if (!peek(u'"')) {
            error = QStringLiteral("a quoted text was expected");
            return std::nullopt;
        }
        ++pos_;
        QString out;
        while (pos_ < line_.size() && line_[pos_] != u'"') {
            QChar c = line_[pos_++];
            if (c != u'\\') {
                out += c;
                continue;
            }
            if (pos_ >= line_.size()) {
                break;
            }
            c = line_[pos_++];
            switch (c.unicode()) {
            case u't':
                out += u'\t';
                break;
            case u'n':
                out += u'\n';
                break;
            case u'r':
                out += u'\r';
                break;
            case u'b':
                out += u'\b';
                break;
            case u'u': {
                const qsizetype close = line_.indexOf(u'}', pos_);
                bool ok = false;
                const uint code = close > pos_ && line_[pos_] == u'{'
                                      ? line_.mid(pos_ + 1, close - pos_ - 1).toUInt(&ok, 16)
                                      : 0;
                if (!ok || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
                    error = QStringLiteral("bad \\u{...} escape");
                    return std::nullopt;
                }
                const char32_t ucs4 = code;
                out += QString::fromUcs4(&ucs4, 1);
                pos_ = close + 1;
                break;
            }
            default:
                out += c;
            }
        }
        if (pos_ >= line_.size()) {
            error = QStringLiteral("unterminated text");
            return std::nullopt;
        }
        ++pos_;
        return out;
    }

    QStringView line_;
    qsizetype pos_ = 0;
};

} // namespace

QString Format(const Action& a) {
    QString line;
    switch (a.verb) {
    case Verb::Type:
        line = QStringLiteral("type %1 %2").arg(a.target, Quoted(a.text));
        break;
    case Verb::Paste:
        line = QStringLiteral("paste %1 %2").arg(a.target, Quoted(a.text));
        break;
    case Verb::Click:
        return QStringLiteral("click %1 %2 %3,%4").arg(a.target, a.key).arg(a.at.x()).arg(a.at.y());
    case Verb::Slide:
        line = QStringLiteral("slide %1 %2").arg(a.target, a.key);
        break;
    case Verb::Drag:
        line = QStringLiteral("drag ") + a.target;
        for (int v : a.values) {
            line += QStringLiteral(" %1").arg(v);
        }
        return line;
    case Verb::Tab:
        return QStringLiteral("tab");
    case Verb::Backtab:
        return QStringLiteral("backtab");
    }
    if (a.byTab) {
        line += QStringLiteral(" tab");
    }
    if (a.atEnd) {
        line += QStringLiteral(" end");
    }
    if (a.byCall) {
        line += QStringLiteral(" call");
    }
    return line;
}

const SliderKey* FindSliderKey(const QString& name) {
    for (const SliderKey& k : kSliderKeys) {
        if (name == QLatin1String(k.name)) {
            return &k;
        }
    }
    return nullptr;
}

std::optional<Action> Parse(QStringView line, QString& error) {
    LineReader in(line);
    Action a;
    const QString verb = in.word();
    const auto targetOf = [&](const QStringList& allowed) {
        a.target = in.word();
        if (!allowed.contains(a.target)) {
            error = QStringLiteral("no %1 control named \"%2\"").arg(verb, a.target);
            return false;
        }
        return true;
    };
    const auto options = [&](const QStringList& allowed) {
        while (!in.atEnd()) {
            const QString option = in.word();
            if (!allowed.contains(option)) {
                error = QStringLiteral("unknown option \"%1\"").arg(option);
                return false;
            }
            a.byTab |= option == "tab";
            a.atEnd |= option == "end";
            a.byCall |= option == "call";
        }
        return true;
    };
    if (verb == "type" || verb == "paste") {
        a.verb = verb == "type" ? Verb::Type : Verb::Paste;
        if (!targetOf(kFields)) {
            return std::nullopt;
        }
        std::optional<QString> text = in.text(error);
        if (!text) {
            return std::nullopt;
        }
        a.text = *text;
        const QStringList allowed =
            a.verb == Verb::Type ? QStringList{"tab"} : QStringList{"tab", "end", "call"};
        if (!options(allowed)) {
            return std::nullopt;
        }
    } else if (verb == "click") {
        a.verb = Verb::Click;
        if (!targetOf(kClickables)) {
            return std::nullopt;
        }
        a.key = in.word();
        const QStringList xy = in.word().split(u',');
        bool okX = false, okY = false;
        if (xy.size() == 2) {
            a.at = QPoint(xy[0].toInt(&okX), xy[1].toInt(&okY));
        }
        if (!kButtons.contains(a.key) || !okX || !okY || !in.atEnd()) {
            error = QStringLiteral("click wants a button and x,y");
            return std::nullopt;
        }
    } else if (verb == "slide") {
        a.verb = Verb::Slide;
        if (!targetOf(kSliders)) {
            return std::nullopt;
        }
        a.key = in.word();
        if (FindSliderKey(a.key) == nullptr) {
            error = QStringLiteral("no slider key \"%1\"").arg(a.key);
            return std::nullopt;
        }
        if (!options({"tab"})) {
            return std::nullopt;
        }
    } else if (verb == "drag") {
        a.verb = Verb::Drag;
        if (!targetOf(kSliders)) {
            return std::nullopt;
        }
        while (!in.atEnd()) {
            bool ok = false;
            a.values.append(in.word().toInt(&ok));
            if (!ok) {
                error = QStringLiteral("drag wants whole numbers");
                return std::nullopt;
            }
        }
        if (a.values.isEmpty()) {
            error = QStringLiteral("drag wants at least one value");
            return std::nullopt;
        }
    } else if ((verb == "tab" || verb == "backtab") && in.atEnd()) {
        a.verb = verb == "tab" ? Verb::Tab : Verb::Backtab;
    } else {
        error = QStringLiteral("cannot read \"%1\"").arg(line);
        return std::nullopt;
    }
    return a;
}

QList<Action> ParseScript(QStringView script, QString& error) {
    QList<Action> actions;
    for (QStringView line : script.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        std::optional<Action> a = Parse(line, error);
        if (!a) {
            error = QStringLiteral("%1: %2").arg(line, error);
            return {};
        }
        actions.append(*a);
    }
    return actions;
}

} // namespace testing
