// Records the Change events of the channel fields and sliders as each one ends, marked with
// its nesting depth: ">>txtRH >sldR txtR " is txtR's Change, inside it sldR's, and inside that
// txtRH's, which ended first.
#pragma once

#include "form/form.h"

#include <QObject>
#include <QStringList>

namespace testing {

class CascadeRecorder : public QObject {
public:
    explicit CascadeRecorder(const form::Form& form);
    QString trace() const { return entries_.join(QString()); }
    void clear() { entries_.clear(); }

private:
    void record(const QString& name);
    QStringList entries_;
};

} // namespace testing
