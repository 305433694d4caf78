#pragma once
// A row of widgets that keeps each at its own width, left-aligned, and goes
// on in a further row where the width runs out: a tool bar whose words are
// wider than the screen (English words where Chinese signs fit) shows every
// button whole instead of squeezing them.
#include <QLayout>
#include <QList>

class TVojFlowLayout : public QLayout
{
public:
    explicit TVojFlowLayout(QWidget *Parent = nullptr, int Spacing = 2);
    ~TVojFlowLayout() override;

    void addItem(QLayoutItem *Item) override;
    int count() const override;
    QLayoutItem *itemAt(int Index) const override;
    QLayoutItem *takeAt(int Index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int Width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &Rect) override;

private:
    // Lays the items out in Rect (or only measures when Apply is false);
    // the height used.
    int Arrange(const QRect &Rect, bool Apply) const;

    QList<QLayoutItem *> items_;
};
