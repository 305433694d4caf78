#pragma once
// The main screen's module list: group headers, one row per listed module
// with its picture, its name and, for the modules that open directly, a
// "Fast" text button, and a blank footer row. A tap on a row or on its
// button reports the row's module number (0 for headers and the footer).
// From the keyboard, the arrows move the highlight and Return opens the row.
#include <QListWidget>

class QLabel;
class QPushButton;

class TModuleListRow : public QWidget
{
    Q_OBJECT
public:
    TModuleListRow(const QString &Text, const QImage &Picture, QWidget *Parent = nullptr);
    QLabel *Image = nullptr;
    QLabel *Text = nullptr;
    QPushButton *Button = nullptr; // hidden unless the module has one
    // Shows the text button Width wide and Height high (0: the row's height).
    void ShowButton(const QString &ButtonText, int Width, int Height);

protected:
    // A name too long for its room breaks before its Chinese part.
    void resizeEvent(QResizeEvent *Event) override;

private:
    QString FName;
};

class TModuleListView : public QListWidget
{
    Q_OBJECT
public:
    // Row heights of modules and group headers.
    static constexpr int ItemHeight = 52;
    static constexpr int HeaderHeight = 28;

    explicit TModuleListView(QWidget *Parent = nullptr);

    void AddHeader(const QString &Text);
    // A module row; its Tag (item data) is Module.
    TModuleListRow *AddModule(int Module, const QString &Text, const QImage &Picture);
    void AddFooter(const QString &Text);

    // The module number of a row (0 for headers, the footer and no row).
    int Tag(int Row) const;
    bool IsHeader(int Row) const;
    int HeaderCount() const;
    // The module numbers of the rows, in list order (headers skipped).
    QList<int> Modules() const;
    TModuleListRow *ModuleRow(int Module) const;
    // Taps a row, or its button, as a finger would.
    void TapRow(int Row, bool OnButton);

signals:
    // A row (OnButton false) or its button (true) was tapped.
    void ModuleTapped(int Module, bool OnButton);

protected:
    // Return or Enter opens the highlighted module, as a tap on its row does.
    void keyPressEvent(QKeyEvent *Event) override;

private:
    QListWidgetItem *NewItem(int Module, int Height, bool Header);
};
