#include "shell/settings/FrmChange4.h"

#include "shell/settings/VojOpItem.h"

#include "foundation/lang/TermTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TChange4Frame::TChange4Frame(QWidget *AOwner) : TOpDialogFrame(QStringLiteral("Change4Frame"), AOwner)
{
    struct Title
    {
        const char *Text;
        const char *Ink;
        const char *Fill;
    };
    static const Title titles[4] = {{"化祿", "green", "#E2FFE2"},
                                    {"化權", "purple", "#FFEFFF"},
                                    {"化科", "blue", "azure"},
                                    {"化忌", "#C00000", "lavenderblush"}};
    const QStringList stars = Term::Star.mid(0, StarCount);
    auto *row = new QHBoxLayout(Body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    for (int i = 0; i < 4; ++i) {
        auto *column = new QWidget(Body);
        column->setObjectName(QStringLiteral("Layout%1").arg(i));
        auto *v = new QVBoxLayout(column);
        v->setContentsMargins(0, 4, 0, 0);
        Label_[i] = new QLabel(QString::fromUtf8(titles[i].Text), column);
        Label_[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        Label_[i]->setAlignment(Qt::AlignCenter);
        Label_[i]->setStyleSheet(
            QStringLiteral("color:%1;background:%2;border:1px solid darkkhaki;border-radius:5px;padding:4px")
                .arg(QLatin1String(titles[i].Ink), QLatin1String(titles[i].Fill)));
        ListView_[i] = NewChoiceList(column, QStringLiteral("ListView%1").arg(i), stars);
        v->addWidget(Label_[i]);
        v->addWidget(ListView_[i], 1);
        row->addWidget(column, 1);
    }
}

void TChange4Frame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, int TG1, const QString &C41)
{
    Open(Caption1, std::move(DoClose1));
    TG = TG1;
    C4 = C41;
    for (int i = 0; i < 4; ++i)
        SelectRow(ListView_[i], CharAt(C41, i, QLatin1Char('0')).unicode() - '0');
}

void TChange4Frame::TakeValue()
{
    C4.clear();
    for (QListWidget *list : ListView_)
        C4 += QChar(char16_t('0' + qMax(0, SelectedRow(list))));
}
