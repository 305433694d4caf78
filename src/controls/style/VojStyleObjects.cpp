#include "controls/style/VojStyleObjects.h"

TStyleRectangle::TStyleRectangle(QObject *Parent)
    : TStyleObject(Parent), fill_(new TStyleBrush(this)), stroke_(new TStyleBrush(this))
{
    fill_->setObjectName(QStringLiteral("Fill"));
    stroke_->setObjectName(QStringLiteral("Stroke"));
}

void TStyleRectangle::SetFill(QObject *Value)
{
    if (auto *b = qobject_cast<TStyleBrush *>(Value))
        fill_->SetColor(b->Color());
}

void TStyleRectangle::SetStroke(QObject *Value)
{
    if (auto *b = qobject_cast<TStyleBrush *>(Value))
        stroke_->SetColor(b->Color());
}
