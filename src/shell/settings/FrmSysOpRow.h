#pragma once
// One row of the settings list: icon "I", caption "T", value text "D",
// colour swatch "Color" and arrow "A" (a row that opens something).
#include <QWidget>

#include <cstdint>

class QLabel;

class TOpRowWidget : public QWidget
{
    Q_OBJECT
public:
    // Badge, when given, is drawn as the icon of a kind without a picture
    // file (a school preset's number).
    TOpRowWidget(const QString &Caption, const QString &Kind, bool ShowIcon, bool More, bool Large, QWidget *Parent,
                 const QString &Badge = QString());

    void SetDetail(const QString &Text, std::uint32_t Color);
    void SetSwatch(std::uint32_t Color); // shows the swatch instead of a text
    QString Detail() const;

    QLabel *I = nullptr;
    QLabel *T = nullptr;
    QLabel *D = nullptr;
    QLabel *Swatch = nullptr;
    QLabel *A = nullptr;
};
