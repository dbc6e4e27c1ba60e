// The blanks around and between the parts of a pasted text: those CSS allows (space, tab, CR,
// LF, form feed) and the no-break space people paste, as IsCssBlank tells them.
#pragma once

#include "color/css_scanner.h"

#include <QStringView>

namespace color {

inline QStringView WithoutBlanksAround(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsCssBlank(text[begin].unicode())) {
        ++begin;
    }
    while (end > begin && IsCssBlank(text[end - 1].unicode())) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

} // namespace color
