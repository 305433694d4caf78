#pragma once
// A one-line label that, given less room than its words need, ends them in
// "…" instead of showing a fragment cut off at its edge ("Men sea" of "Qi
// Men search"). Its text stays whole for whoever reads it; texts of more
// than one line and rich texts draw as any label's.
#include <QLabel>

class TElidedLabel : public QLabel
{
public:
    explicit TElidedLabel(QWidget *Parent = nullptr) : QLabel(Parent) {}
    TElidedLabel(const QString &Text, QWidget *Parent) : QLabel(Text, Parent) {}

protected:
    void paintEvent(QPaintEvent *Event) override;
};
