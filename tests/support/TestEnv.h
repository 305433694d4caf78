#pragma once
// Small helpers shared by the tests.
#include <QString>
#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTextStream>

namespace testenv {

// The source tree, for tests that read committed data files: the folder
// the test program was built from, or VOJ_SOURCE_DIR when it is set (a
// program run against another checkout). A test program needs no
// environment of its own.
QString SourceDir();

// Empties the user folder and makes it again. The folders must be set (a
// TempHome or a modules environment): without them the path is empty, which
// would name the working directory, so the test fails and nothing is
// removed.
void ResetUserFolder();

// The day the program's clock shows in every test (the test entry point
// fixes it at 15:00 of this day in the machine's zone); kept texts that hold
// "today" hold this day.
inline QDate FixedToday()
{
    return QDate(2026, 12, 19);
}

// The rows of a committed tab-separated data file (RelativePath from the
// source tree), each split into its fields; comment lines ('#') and lines of
// another width are skipped, and a missing file gives no rows.
inline QList<QStringList> DataRows(const QString &RelativePath, int Columns)
{
    QFile file(SourceDir() + QLatin1Char('/') + RelativePath);
    QList<QStringList> rows;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QStringList f = line.split(QLatin1Char('\t'));
        if (!line.startsWith(QLatin1Char('#')) && f.size() == Columns)
            rows.append(f);
    }
    return rows;
}

// A civil moment written "YYYY-MM-DD HH:MM", as the data files give it.
struct TClock
{
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0;
};

inline TClock ParseClock(const QString &Text)
{
    return {Text.mid(0, 4).toInt(), Text.mid(5, 2).toInt(), Text.mid(8, 2).toInt(), Text.mid(11, 2).toInt(),
            Text.mid(14, 2).toInt()};
}

// Makes Locale the process's default locale while it lives, so that a test
// can show that files and style texts keep "." under a comma-decimal locale.
class ScopedLocale
{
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
