/*
 * Sets white ground and black text in all three colour groups, so that the panel keeps them when
 * inactive or disabled.
 */
#include "shell/html/VojPagePanel.h"

#include <QPalette>
#include <QTextBrowser>

void UsePaperColours(QTextBrowser *Panel)
{
    QPalette pal = Panel->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, Qt::white);
        pal.setColor(group, QPalette::Text, Qt::black);
    }
    Panel->setPalette(pal);
}
