#pragma once
// Puts the interface back as it was for the tests that follow: on leaving
// the scope the active style is cleared and the application's palette and
// font are the ones it had on entering. A style applied to the application
// (its palette and its text font) would otherwise reach every later test of
// the program, whose layouts then depend on the order the tests ran in.
#include "controls/style/VojStyleManager.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

class TStyleScope
{
public:
    TStyleScope() = default;
    ~TStyleScope()
    {
        TStyleManager::SetActiveStyle(nullptr);
        QApplication::setPalette(palette_);
        QApplication::setFont(font_);
    }
    TStyleScope(const TStyleScope &) = delete;
    TStyleScope &operator=(const TStyleScope &) = delete;

private:
    QPalette palette_ = QApplication::palette();
    QFont font_ = QApplication::font();
};
