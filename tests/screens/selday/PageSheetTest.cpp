// The delivered style sheet and background pictures of the program's HTML
// pages: every class a page names is defined, every picture a page names is
// delivered, and every text colour reads on every delivered ground.
#include "support/ContrastWalk.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

QString ReadText(const QString &Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The names the program's sources write after Pattern's first group, over
// every source file.
QSet<QString> NamesInSources(const QRegularExpression &Pattern)
{
    QSet<QString> names;
    QDirIterator it(testenv::SourceDir() + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString text = ReadText(it.next());
        for (auto m = Pattern.globalMatch(text); m.hasNext();)
            names.insert(m.next().captured(1));
    }
    return names;
}

// Class name -> its declarations, from the simple ".Name { ... }" rules.
QMap<QString, QString> SheetClasses(const QString &Sheet)
{
    QMap<QString, QString> classes;
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    static const QRegularExpression name(QStringLiteral("\\.([A-Za-z0-9]+)"));
    for (auto r = rule.globalMatch(Sheet); r.hasNext();) {
        const auto m = r.next();
        for (auto n = name.globalMatch(m.captured(1)); n.hasNext();)
            classes[n.next().captured(1)] += m.captured(2);
    }
    return classes;
}

QColor Declared(const QString &Declarations, const char *Property)
{
    const QRegularExpression re(
        QStringLiteral("(?:^|[;\\s])%1\\s*:\\s*(#[0-9A-Fa-f]{6})").arg(QLatin1String(Property)));
    const auto m = re.match(Declarations);
    return m.hasMatch() ? QColor(m.captured(1)) : QColor();
}

// The darkest pixel of a ground: text must read even there.
QColor Darkest(const QImage &Picture)
{
    QColor darkest = Qt::white;
    for (int y = 0; y < Picture.height(); ++y)
        for (int x = 0; x < Picture.width(); ++x)
            if (const QColor c = Picture.pixelColor(x, y);
                contrastwalk::Luminance(c) < contrastwalk::Luminance(darkest))
                darkest = c;
    return darkest;
}

TEST(DeliveredPageSheet, DefinesEveryClassAndPictureThePagesNameInColoursThatRead)
{
    const QString image = testenv::SourceDir() + QStringLiteral("/data/image/");
    const QMap<QString, QString> classes = SheetClasses(ReadText(image + QStringLiteral("voj.css")));
    const QSet<QString> used = NamesInSources(QRegularExpression(QStringLiteral("class=\\\\?\"([A-Za-z0-9]+)\\\\?\"")));
    ASSERT_TRUE(used.contains(QStringLiteral("RedB")) && used.contains(QStringLiteral("tdRed1")));
    for (const QString &name : used)
        EXPECT_TRUE(classes.contains(name)) << "no rule for ." << name.toStdString();

    const QSet<QString> backgrounds = NamesInSources(QRegularExpression(QStringLiteral("(Back[A-Za-z]+)\\.png")));
    ASSERT_TRUE(backgrounds.contains(QStringLiteral("BackRed")) && backgrounds.contains(QStringLiteral("BackGreen")));
    for (const QString &name : backgrounds) {
        QImage picture;
        ASSERT_TRUE(picture.load(image + name + QStringLiteral(".png"))) << name.toStdString();
        EXPECT_GE(std::min(picture.width(), picture.height()), 64) << name.toStdString();
        const QColor ground = Darkest(picture);
        for (auto it = classes.cbegin(); it != classes.cend(); ++it) {
            const QColor ink = Declared(it.value(), "color");
            if (!ink.isValid() || Declared(it.value(), "background-color").isValid())
                continue;
            EXPECT_GE(contrastwalk::Ratio(ink, ground), contrastwalk::MinimumRatio)
                << "." << it.key().toStdString() << " on " << name.toStdString();
        }
    }
    // A class with its own ground carries a text colour that reads on it.
    for (auto it = classes.cbegin(); it != classes.cend(); ++it) {
        const QColor ground = Declared(it.value(), "background-color");
        if (!ground.isValid())
            continue;
        const QColor ink = Declared(it.value(), "color");
        ASSERT_TRUE(ink.isValid()) << "." << it.key().toStdString();
        EXPECT_GE(contrastwalk::Ratio(ink, ground), contrastwalk::MinimumRatio) << "." << it.key().toStdString();
    }
}

} // namespace
