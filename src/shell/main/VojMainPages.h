#pragma once
// The pages the main form composes for itself: the daily statement page
// shown before a module opens, and the About page.
#include <QString>

// The statement page of module Module: body font HtmlViewScale x 100 %
// (one decimal), font family FontFamily, the program's style sheet and
// background picture from the picture folder, the title line
// "VOJ-<module code> <module name>" and the four notices.
QString ComposeAgreePage(int Module, const QString &ModuleName, float HtmlViewScale, const QString &FontFamily);

// The About page: program title, version and platform letter, the folders
// the program uses, then SystemInfo (the system-information table, HTML) in
// the program's style sheet.
QString ComposeAboutPage(const QString &Title, const QString &Version, const QString &SystemInfo);
