// The blanks around and between the parts of a pasted text: those CSS allows (space, tab, CR,
// LF, form feed) and the no-break space people paste.
#pragma once

#include <QStringView>

namespace color {

constexpr bool IsPastedBlank(char16_t u) {
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n' || u == u'\f' || u == u'\u00A0';
}

inline QStringView WithoutBlanksAround(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsPastedBlank(text[begin].unicode())) {
        ++begin;
    }
    while (end > begin && IsPastedBlank(text[end - 1].unicode())) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

} // namespace color
