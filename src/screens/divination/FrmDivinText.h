#pragma once
// The text page of a plum-blossom text cast: the typed characters, of which
// the cast keeps those the character dictionary knows (first 20 units).
#include <QWidget>

class QLineEdit;

class TDivinTextFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TDivinTextFrame(QWidget *AOwner = nullptr);

    void OpToForm(const QString &DivinText);
    // The kept characters (empty when none is known) into DivinText.
    void FormToOp(QString &DivinText);

    bool NowEdit = false;
    QLineEdit *GetDivinTextEdit = nullptr;
};
