#pragma once
// Small helpers shared by the tests.
#include <QString>
#include <QByteArray>
#include <QLocale>

namespace testenv {

// The source tree, for tests that read committed data files.
inline QString SourceDir()
{
    return QString::fromLocal8Bit(qgetenv("VOJ_SOURCE_DIR"));
}

// Makes Locale the process's default locale while it lives, so that a test
// can show that files and style texts keep "." under a comma-decimal locale.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale &Locale) { QLocale::setDefault(Locale); }
    ~ScopedLocale() { QLocale::setDefault(saved_); }
    ScopedLocale(const ScopedLocale &) = delete;
    ScopedLocale &operator=(const ScopedLocale &) = delete;

private:
    QLocale saved_;
};

// The locales a number-format test runs under: "C" and German (decimal comma,
// "." as group separator).
inline QList<QLocale> NumberTestLocales()
{
    return {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)};
}

} // namespace testenv
