#pragma once
// One row of the pop-up menu's list: a picture 22 wide 5 from the left, the
// text, and a text button 45 wide 5 from the right; or a group header.
#include <QWidget>

class QLabel;
class QPushButton;

class TMenuRow : public QWidget
{
    Q_OBJECT
public:
    TMenuRow(const QString &Text, const QString &ButtonText, bool Header, QWidget *Parent = nullptr);

    bool IsHeader() const { return header_; }
    QLabel *Image = nullptr;
    QLabel *Text = nullptr;
    QPushButton *Button = nullptr;

    // Shows the picture (and moves the text 20 to the right) or hides it.
    void SetImageVisible(bool Visible);
    void SetImage(const QImage &Picture);
    void SetTextColor(const QColor &Color);
    // The width at which the whole text shows.
    int NeededWidth() const;

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    int LeftMargin() const;
    int RightMargin() const;
    int ButtonWidth() const;
    void Place();
    bool header_;
    bool imageVisible_ = false;
};
