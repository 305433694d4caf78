/*
 * Creates the bars and buttons that selection dialogs share, returning related widgets together in
 * small structs. Apart from the top bar's own contents, nothing is laid out or connected here; the
 * calling frame does both.
 */
#include "shell/dialogs/VojSelectToolBars.h"

#include "shell/html/VojFrameBars.h"

#include <QPushButton>
#include <QToolButton>

QWidget *NewSelToolBar(QWidget *Parent)
{
    auto *bar = new QWidget(Parent);
    bar->setObjectName(QStringLiteral("SelToolBar"));
    bar->setFixedHeight(SelToolBarHeight);
    return bar;
}

QPushButton *NewBarButton(QWidget *Parent, const QString &Name, const QString &Text)
{
    auto *button = new QPushButton(Text, Parent);
    button->setObjectName(Name);
    button->setFlat(true);
    return button;
}

TDialogTopBar NewDialogTopBar(QWidget *Panel)
{
    TDialogTopBar top;
    top.Bar = new TTopToolBar(Panel);
    // Fills in both button pointers, which are null until this call.
    top.Bar->AddCancelOk(top.CancelButton, top.OkButton);
    top.CaptionLabel = top.Bar->CaptionLabel;
    return top;
}

TSelectAllButtons NewSelectAllButtons(QWidget *Bar)
{
    return {NewBarButton(Bar, QStringLiteral("SelAllButton"), QStringLiteral("全選")),
            NewBarButton(Bar, QStringLiteral("UnSelAllButton"), QStringLiteral("全消"))};
}
