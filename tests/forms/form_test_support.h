#pragma once

// Shared by the form tests: the stand-in fixtures of the forms and small
// readers of records by their ids.

#include "core/json/json.h"
#include "forms/model/form_model.h"

#include <QFile>
#include <QtTest>

namespace vantel::test {

// A file of tests/support/fixtures/forms, parsed.
inline boost::json::value formFixture(const QString& name)
{
    QFile file(QStringLiteral(VANTEL_SOURCE_DIR "/tests/support/fixtures/forms/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing form fixture %s", qPrintable(file.fileName()));
    return json::parse(file.readAll());
}

inline QByteArray formFixtureBytes(const QString& name)
{
    QFile file(QStringLiteral(VANTEL_SOURCE_DIR "/tests/support/fixtures/forms/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing form fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

inline const FormSection& sectionById(const FormSections& sections, const QString& id)
{
    for (const FormSection& s : sections)
        if (s.id == id)
            return s;
    qFatal("no section %s", qPrintable(id));
}

inline const FormChecklist& fieldById(const FormSections& sections, const QString& id)
{
    for (const FormSection& s : sections)
        for (const FormChecklist& f : s.formChecklist)
            if (f.id == id)
                return f;
    qFatal("no field %s", qPrintable(id));
}

inline QString serialized(const boost::json::value& v) { return QString::fromStdString(boost::json::serialize(v)); }

}  // namespace vantel::test
