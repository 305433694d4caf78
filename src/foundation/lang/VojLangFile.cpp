// Folder mode: per-form translation files "<form name>.lng" in the folder of
// the current language. The file is an XML item document: the root is named
// after the form and holds its caption; one child per named component holds
// one attribute per translatable text. The attribute names are those of the
// file format; each stands for a Qt property:
//   "Text" text, "CustomText" placeholderText, "Hint" toolTip,
//   "Caption" title, "Lines" plainText;
// and the texts the installed extra-text source names (a tab page's label
// is its "Text").
// A component is any named object of the form's tree (the form owns them
// all); Qt's own helper objects ("qt_" names) are left out. The form's
// caption (windowTitle) is read and written only for a window: an object
// without parent, a dialog or a main window; a frame has none.
#include "foundation/lang/VojLangStr.h"

#include "foundation/lang/VojLangExtraTexts.h"
#include "foundation/xml/VojXML.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaProperty>
#include <QObject>

namespace {

struct TextProperty
{
    const char *attribute;
    const char *property;
};

constexpr TextProperty TranslatableProperties[] = {
    {"Text", "text"},       {"CustomText", "placeholderText"}, {"Hint", "toolTip"}, {"Caption", "title"},
    {"Lines", "plainText"},
};

// The translatable texts of an object: its writable text properties in the
// order above, then the extra texts.
QList<TLangExtraText> Translatable(QObject *object)
{
    QList<TLangExtraText> result;
    const QMetaObject *meta = object->metaObject();
    for (const TextProperty &entry : TranslatableProperties) {
        const int index = meta->indexOfProperty(entry.property);
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        if (!property.isWritable() || property.metaType().id() != QMetaType::QString)
            continue;
        result.append({QString::fromLatin1(entry.attribute),
                       [object, property] { return property.read(object).toString(); },
                       [object, property](const QString &text) { property.write(object, text); }});
    }
    result.append(LangExtraTexts(object));
    return result;
}

// In tree order (each component, then its children), without the forms of
// their own that lie on this one.
void CollectNamed(QObject *parent, QList<QObject *> &result)
{
    for (QObject *object : parent->children()) {
        if (IsOwnForm(object))
            continue;
        const QString name = object->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !IsRunTimeText(object))
            result.append(object);
        CollectNamed(object, result);
    }
}

QList<QObject *> NamedComponents(QObject *form)
{
    QList<QObject *> result;
    CollectNamed(form, result);
    return result;
}

bool IsWindow(const QObject *form)
{
    return !form->parent() || form->inherits("QDialog") || form->inherits("QMainWindow");
}

} // namespace

void MarkRunTimeText(QObject *Component)
{
    Component->setProperty("VojRunTimeText", true);
}

bool IsRunTimeText(const QObject *Component)
{
    return Component->property("VojRunTimeText").toBool();
}

void MarkOwnForm(QObject *Component)
{
    Component->setProperty("VojOwnForm", true);
}

bool IsOwnForm(const QObject *Component)
{
    return Component->property("VojOwnForm").toBool();
}

void TVojLang::LoadFromFile(QObject *Form) const
{
    if (FPath.isEmpty() || !Form || FLangID < 0)
        return;
    LoadFormFile(Form, LangIDPath(FLangID) + Form->objectName() + QStringLiteral(".lng"));
}

void TVojLang::LoadFormFile(QObject *Form, const QString &fileName)
{
    if (Form->objectName().isEmpty() || !QFileInfo::exists(fileName))
        return;
    TVojXMLDocument doc;
    try {
        doc.LoadFromFile(fileName);
    } catch (const EVojXMLError &) {
        // A damaged translation file leaves the designed texts, like a
        // missing one.
        return;
    }
    TVojXMLItem *root = doc.Root();
    if (root->Count() == 0)
        return;
    if (IsWindow(Form))
        Form->setProperty("windowTitle", root->Prop(QStringLiteral("Caption")));
    for (QObject *component : NamedComponents(Form)) {
        const int index = root->Find(component->objectName());
        if (index < 0)
            continue;
        const TVojXMLItem *item = root->Items(index);
        if (item->Text().trimmed().isEmpty())
            continue;
        for (const TLangExtraText &text : Translatable(component))
            text.Write(item->Prop(text.Attribute));
    }
}

bool TVojLang::SaveToFile(QObject *Form) const
{
    if (FPath.isEmpty() || !Form || FLangID < 0 || Form->objectName().isEmpty())
        return false;
    TVojXMLDocument doc;
    TVojXMLItem *root = doc.Root();
    root->SetName(Form->objectName());
    if (IsWindow(Form))
        root->SetProp(QStringLiteral("Caption"), Form->property("windowTitle").toString());
    for (QObject *component : NamedComponents(Form)) {
        TVojXMLItem *item = nullptr;
        for (const TLangExtraText &text : Translatable(component)) {
            if (!item) {
                item = root->Add();
                item->SetName(component->objectName());
            }
            item->SetProp(text.Attribute, text.Read());
        }
    }
    const QString folder = LangIDPath(FLangID);
    QDir().mkpath(folder);
    return doc.SaveToFile(folder + Form->objectName() + QStringLiteral(".lng"));
}
