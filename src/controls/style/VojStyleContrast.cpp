#include "controls/style/VojStyleContrast.h"

#include "controls/style/VojStyleManager.h"

QList<TStyleContrastPair> StyleContrastPairs(QObject *Root)
{
    const QPalette p = TStyleManager::StylePalette(Root, QPalette());
    const auto c = [&p](QPalette::ColorRole Role) { return p.color(QPalette::Normal, Role); };
    return {
        {QStringLiteral("label text on the window"), c(QPalette::WindowText), c(QPalette::Window)},
        {QStringLiteral("list text on the list"), c(QPalette::Text), c(QPalette::Base)},
        {QStringLiteral("button label on the button"), c(QPalette::ButtonText), c(QPalette::Button)},
        {QStringLiteral("check box frame on the list"), c(QPalette::Text), c(QPalette::Base)},
        {QStringLiteral("check box frame on the window"), c(QPalette::Text), c(QPalette::Window)},
        {QStringLiteral("checked button against an unchecked one"), c(QPalette::Highlight), c(QPalette::Button)},
        {QStringLiteral("checked button's label"), c(QPalette::HighlightedText), c(QPalette::Highlight)},
        {QStringLiteral("prompt of an empty input"), BlendOver(c(QPalette::PlaceholderText), c(QPalette::Base)),
         c(QPalette::Base)},
    };
}
