#include "controls/formsave/VojFormSave.h"

#include "foundation/platform/VojFolders.h"
#include "foundation/xml/VojXML.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace {

const QString RootName = QStringLiteral("Pos");

struct TFormPlace
{
    QRect Bounds;
    int WindowState = 0;
};

int StateCode(Qt::WindowStates State)
{
    if (State.testFlag(Qt::WindowMinimized))
        return 1;
    if (State.testFlag(Qt::WindowMaximized) || State.testFlag(Qt::WindowFullScreen))
        return 2;
    return 0;
}

Qt::WindowStates StateFromCode(int Code)
{
    switch (Code) {
    case 1: return Qt::WindowMinimized;
    case 2: return Qt::WindowMaximized;
    default: return Qt::WindowNoState;
    }
}

// A window whose size the user can change.
bool IsSizeable(const QWidget &Form)
{
    return Form.minimumSize() != Form.maximumSize() && !Form.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
}

TFormPlace PlaceOf(const QWidget &Form)
{
    const int state = StateCode(Form.windowState());
    const QRect normal = Form.normalGeometry();
    if (state != 0 && normal.isValid())
        return {normal, state};
    return {QRect(Form.pos(), Form.size()), state};
}

// Whether Bounds lies wholly in the free area (without panels and docks) of
// one screen. True when there is no screen to check against.
bool FitsOnAScreen(const QRect &Bounds)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return true;
    for (const QScreen *screen : screens)
        if (screen->availableGeometry().contains(Bounds))
            return true;
    return false;
}

// The free area of the screen that holds most of Bounds, else the primary.
QRect AreaFor(const QRect &Bounds)
{
    const QScreen *best = QGuiApplication::primaryScreen();
    qint64 most = 0;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(Bounds);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > most) {
            most = area;
            best = screen;
        }
    }
    return best ? best->availableGeometry() : QRect();
}

// Size centred on Area; no larger than Area when Shrink is set.
QRect CentredOn(const QRect &Area, QSize Size, bool Shrink)
{
    if (Shrink)
        Size = Size.boundedTo(Area.size());
    return QRect(QPoint(Area.x() + int(std::lround((Area.width() - Size.width()) / 2.0)),
                        Area.y() + int(std::lround((Area.height() - Size.height()) / 2.0))),
                 Size);
}

// The size a window was cut to for a smaller screen, and the size it had
// before: saving the cut size would carry the small screen's size to the
// next start on a larger one.
const char *const CutSizeProperty = "VojFormSaveCutSize";
const char *const WantedSizeProperty = "VojFormSaveWantedSize";

// The document in the file, or an empty one when there is no file or it
// cannot be read (a damaged file may also read as an empty, unnamed root);
// its root is named "Pos" either way.
void ReadPositions(TVojXMLDocument &Document, const QString &FileName)
{
    if (QFileInfo::exists(FileName)) {
        try {
            Document.LoadFromFile(FileName);
        } catch (const EVojXMLError &) {
            Document.Clear();
        }
    }
    Document.Root()->SetName(RootName);
}

} // namespace

TVojFormSave::TVojFormSave(QObject *AOwner) : QObject(AOwner), FileName(UserFolder() + QStringLiteral("VojSoft.pos")) {}

bool TVojFormSave::FileExists() const
{
    return QFileInfo::exists(FileName);
}

void TVojFormSave::Load(QWidget *Form1) const
{
    if (!Form1 || !FileExists())
        return;
    TFormPlace place = PlaceOf(*Form1);
    const bool sizeable = IsSizeable(*Form1);
    TVojXMLDocument document;
    ReadPositions(document, FileName);
    const TVojXMLItem *root = document.Root();
    const int index = Form1->objectName().isEmpty() ? -1 : root->Find(Form1->objectName());
    if (index >= 0) {
        const TVojXMLItem *item = root->Items(index);
        const auto read = [item](const char *Name, int Current) {
            const QString name = QLatin1String(Name);
            return item->FindProp(name) ? item->PropInteger(name) : Current;
        };
        place.Bounds.moveTo(read("Left", place.Bounds.x()), read("Top", place.Bounds.y()));
        if (sizeable)
            place.Bounds.setSize(QSize(read("Width", place.Bounds.width()), read("Height", place.Bounds.height())));
        place.WindowState = read("WindowState", place.WindowState);
    }
    Form1->setProperty(CutSizeProperty, QVariant());
    Form1->setProperty(WantedSizeProperty, QVariant());
    if (!FitsOnAScreen(place.Bounds)) {
        // A place from a larger or another screen: a resizable window keeps
        // as much of its stored size as the screen has room for, rather than
        // falling back to its designed size; a fixed one keeps its own.
        const QSize wanted = place.Bounds.size();
        const QRect area = AreaFor(place.Bounds);
        place.Bounds = CentredOn(area, wanted, sizeable);
        if (sizeable && place.Bounds.size() != wanted) {
            Form1->setProperty(CutSizeProperty, place.Bounds.size());
            Form1->setProperty(WantedSizeProperty, wanted);
        }
    }
    // A window as large as the free area has no room left for its frame:
    // it opens maximised, which the window manager fits frame and all.
    if (sizeable) {
        const QRect area = AreaFor(place.Bounds);
        if (place.Bounds.width() >= area.width() || place.Bounds.height() >= area.height())
            place.WindowState = 2;
    }
    Form1->move(place.Bounds.topLeft());
    Form1->resize(place.Bounds.size());
    // The state goes last, so that a maximised window returns to the place
    // just set when the user restores it.
    if (sizeable)
        Form1->setWindowState(StateFromCode(place.WindowState));
}

bool TVojFormSave::Save(QWidget *Form1) const
{
    if (!Form1 || Form1->objectName().isEmpty())
        return false;
    TFormPlace place = PlaceOf(*Form1);
    // Still at the size it was cut to for this screen: the size the user
    // chose is what the next start gets.
    if (const QVariant cut = Form1->property(CutSizeProperty); cut.isValid() && cut.toSize() == place.Bounds.size())
        place.Bounds.setSize(Form1->property(WantedSizeProperty).toSize());
    TVojXMLDocument document;
    ReadPositions(document, FileName);
    TVojXMLItem *root = document.Root();
    if (const int index = root->Find(Form1->objectName()); index >= 0)
        root->DelItem(root->Items(index));
    TVojXMLItem *item = root->Add();
    item->SetName(Form1->objectName());
    item->SetPropInteger(QStringLiteral("Left"), place.Bounds.x());
    item->SetPropInteger(QStringLiteral("Top"), place.Bounds.y());
    item->SetPropInteger(QStringLiteral("Width"), place.Bounds.width());
    item->SetPropInteger(QStringLiteral("Height"), place.Bounds.height());
    item->SetPropInteger(QStringLiteral("WindowState"), place.WindowState);
    return document.SaveToFile(FileName, false);
}
