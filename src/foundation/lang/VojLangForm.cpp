// Built-in mode translation of a form: the designed texts of the form and of
// everything it owns are converted to the Chinese script of the language.
// Works on any QObject tree through Qt's meta-object system, so that the
// foundation needs no widget library:
//   - the writable text properties "text", "toolTip", "windowTitle", "title"
//     and "placeholderText" (labels, buttons, edits, actions, group boxes,
//     menus, windows);
//   - the items of list views and list boxes (the item store of a list
//     widget, list view or combo box is a child of its widget): display and
//     tool-tip texts. Other item models hold the user's data (records in a
//     table or tree), which a change of language must not rewrite;
//   - text documents owned by the tree (plain and rich text edits), each
//     character keeping its format;
//   - the texts a widget keeps outside its properties (tab labels), through
//     the installed extra-text source.
#include "foundation/lang/VojLangStr.h"

#include "foundation/lang/VojLangExtraTexts.h"
#include "foundation/lang/VojTextDocC2C.h"

#include <QAbstractItemModel>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QTextDocument>

namespace {

using Converter = std::function<QString(const QString &)>;

constexpr const char *TextProperties[] = {"text", "toolTip", "windowTitle", "title", "placeholderText"};

void ConvertProperty(QObject *object, const char *name, const Converter &convert)
{
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(name);
    if (index < 0)
        return;
    const QMetaProperty property = meta->property(index);
    if (!property.isWritable() || property.metaType().id() != QMetaType::QString)
        return;
    const QString value = property.read(object).toString();
    if (value.isEmpty())
        return;
    const QString converted = convert(value);
    if (converted != value)
        property.write(object, converted);
}

constexpr int ConvertedRoles[] = {int(Qt::DisplayRole), int(Qt::ToolTipRole)};

// Whether the model is the item store of a list view or a list box. Class
// names, so that this layer needs no widget library.
bool IsListItemStore(const QAbstractItemModel *model)
{
    const QObject *owner = model->parent();
    return owner && (owner->inherits("QListView") || owner->inherits("QComboBox"));
}

void ConvertModel(QAbstractItemModel *model, const QModelIndex &parent, const Converter &convert)
{
    const int rows = model->rowCount(parent), columns = model->columnCount(parent);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model->index(row, column, parent);
            for (int role : ConvertedRoles) {
                const QVariant value = model->data(index, role);
                if (value.metaType().id() != QMetaType::QString)
                    continue;
                const QString converted = convert(value.toString());
                if (converted != value.toString())
                    model->setData(index, converted, role);
            }
            if (column == 0 && model->hasChildren(index))
                ConvertModel(model, index, convert);
        }
    }
}

void ConvertObject(QObject *object, const Converter &convert)
{
    if (auto *model = qobject_cast<QAbstractItemModel *>(object)) {
        if (IsListItemStore(model))
            ConvertModel(model, QModelIndex(), convert);
        return;
    }
    if (auto *document = qobject_cast<QTextDocument *>(object)) {
        ConvertDocumentText(document, convert);
        return;
    }
    for (const char *name : TextProperties)
        ConvertProperty(object, name, convert);
    for (const TLangExtraText &extra : LangExtraTexts(object)) {
        const QString value = extra.Read();
        const QString converted = convert(value);
        if (converted != value)
            extra.Write(converted);
    }
}

void ConvertTree(QObject *object, const Converter &convert)
{
    ConvertObject(object, convert);
    // Guarded copies: converting may create or remove children (a
    // document's layout objects).
    QList<QPointer<QObject>> children;
    for (QObject *child : object->children())
        children.append(child);
    for (const QPointer<QObject> &child : children) {
        if (child)
            ConvertTree(child, convert);
    }
}

} // namespace

void TVojLang::Translate(QObject *Form) const
{
    if (!Form)
        return;
    if (!FPath.isEmpty()) {
        LoadFromFile(Form);
        return;
    }
    ConvertTree(Form, [this](const QString &text) { return ConvertC2C(text, false); });
    if (FLangID == LangEN && !FFormPath.isEmpty())
        LoadFormFile(Form,
                     FFormPath + LangIDNames[LangEN] + QLatin1Char('/') + Form->objectName() + QStringLiteral(".lng"));
}
