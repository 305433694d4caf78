// Every option as the program shows it, in one text kept beside this test:
// the settings file and the chart-options file written from the defaults
// and again after a change to every choice row, every settings page's rows
// with their values, and the value of every word of the settings object of
// the scripts. Whatever changes how the options are tabled must leave this
// text as it is; a change a user, a stored file or a script would see shows
// here as the first line that differs. Run with VOJ_WRITE_OPTIONS_DUMP=1 to
// write the text anew after a deliberate change.
#include "SettingsFixture.h"

#include "shell/settings/VojOpItem.h"
#include "shell/settings/VojOpMapping.h"
#include "shell/settings/VojOpPages.h"

#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "script/bindings/VojProgOption.h"
#include "script/bindings/VojProgOptionTables.h"
#include "script/interpreter/VojProg.h"
#include "support/TestEnv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace {

const QString DumpFile = QStringLiteral("tests/shell/settings/data/options-dump.txt");

// The settings files are UTF-16 with a byte-order mark; the kept text is UTF-8.
QString FileText(const QString &Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    const QByteArray bytes = file.readAll();
    auto decode = QStringDecoder::decoderForHtml(bytes);
    return decode.isValid() ? QString(decode(bytes)) : QString::fromUtf8(bytes);
}

QString ValueText(const QVariant &V)
{
    if (V.typeId() == QMetaType::Double || V.typeId() == QMetaType::Float)
        return QString::number(V.toDouble(), 'g', 9);
    return V.toString();
}

// The group words that act on a whole group hold no value of their own.
bool HoldsAValue(const TOptionRow &Row)
{
    switch (Row.Kind) {
    case TOptionKind::Save:
    case TOptionKind::Defaults:
    case TOptionKind::ShowSection:
    case TOptionKind::PrintSection:
    case TOptionKind::None: return false;
    default: return Row.Field && *Row.Field;
    }
}

// "[i]", "[i][j]" ... for every index the row takes, in order.
QStringList IndexForms(const TOptionIndex &Index)
{
    QStringList forms{QString()};
    for (int k = 0; k < Index.Count; ++k) {
        QStringList longer;
        for (const QString &form : forms)
            for (int i = Index.Lo[std::size_t(k)]; i <= Index.Hi[std::size_t(k)]; ++i)
                longer << form + QStringLiteral("[%1]").arg(i);
        forms = longer;
    }
    return forms;
}

class OptionsDumpTest : public SettingsTest
{
protected:
    QString Dump() { return Files() + Pages() + ScriptWords(); }

    QString Files()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("settings.xml"));
        EXPECT_TRUE(soft->SysOp->SaveToFile(settings));
        EXPECT_TRUE(soft->MpOpSave(-1, 0));
        return QStringLiteral("## settings file\n") + FileText(settings) + QStringLiteral("\n## chart options file\n") +
               FileText(TVojSoft::MpOpSectPathFile(0)) + u'\n';
    }

    QList<std::pair<int, QString>> AllPages()
    {
        QList<std::pair<int, QString>> pages;
        QSet<QString> seen;
        CollectOpPages(SysOpStr(), 0, pages, seen);
        return pages;
    }

    QString Pages()
    {
        QString out = QStringLiteral("## settings pages\n");
        for (const auto &[module, opStr] : AllPages()) {
            out += QStringLiteral("# page of module %1\n").arg(module);
            for (const TOpItem &item : ParseOpPage(opStr).Items) {
                if (item.IsHeading()) {
                    out += QStringLiteral("- %1\n").arg(item.Text);
                    continue;
                }
                out += QStringLiteral("%1|%2|%3|%4|%5\n")
                           .arg(item.KeyID, item.Kind, item.Text, item.Items.join(u','),
                                item.More() ? QStringLiteral(">") : ValueText(ReadOpValue(Scope(module), item.KeyID)));
            }
        }
        return out;
    }

    QString ScriptWords()
    {
        TVojProg prog(soft.get());
        QString out = QStringLiteral("## script words\n");
        for (int code = OptionGroupCode::System; code < OptionGroupCode::Count; ++code) {
            const TOptionGroup &group = OptionGroup(code);
            const QStringList kinds = code == OptionGroupCode::Calendar ? Term::DateOp : QStringList{QString()};
            for (std::size_t r = 0; r < group.Rows.size(); ++r) {
                const TOptionRow &row = group.Rows[r];
                if (!HoldsAValue(row) || !group.Words || qsizetype(r) >= group.Words->size())
                    continue;
                QString word = group.Words->at(qsizetype(r));
                if (group.BracketWords && word.endsWith(QLatin1String("[]")))
                    word.chop(2);
                for (const QString &kind : kinds)
                    for (const QString &index : IndexForms(row.Index)) {
                        const QString ref = Term::SoftOp.value(code) + u'.' +
                                            (kind.isEmpty() ? QString() : kind + u'.') + word + index;
                        QVariant value = 0;
                        ResolveOption(prog, ref, value, false);
                        out += ref + u'=' + ValueText(value) + u'\n';
                    }
            }
        }
        return out;
    }

    // Every choice row moved on by one choice, as a user would tap it.
    void ChangeEveryChoice()
    {
        for (const auto &[module, opStr] : AllPages())
            for (const TOpItem &item : ParseOpPage(opStr).Items) {
                // The language row would turn every word of the dump.
                if (item.IsHeading() || item.More() || item.KeyID == QLatin1String("LangID"))
                    continue;
                const int now = ReadOpValue(Scope(module), item.KeyID).toInt();
                WriteOpValue(Scope(module), item.KeyID, (now + 1) % int(item.Items.size()));
            }
    }
};

TEST_F(OptionsDumpTest, EveryOptionReadsAsTheKeptText)
{
    // The flow chart's dates start from now: the text starts them from a fixed moment.
    soft->SysOp->InitFlow(QDateTime(QDate(2026, 12, 19), QTime(15, 0)));
    QString dump = QStringLiteral("#### defaults\n") + Dump();
    ChangeEveryChoice();
    dump += QStringLiteral("#### every choice moved on by one\n") + Dump();

    const QString path = testenv::SourceDir() + u'/' + DumpFile;
    if (qEnvironmentVariableIsSet("VOJ_WRITE_OPTIONS_DUMP")) {
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(dump.toUtf8());
    }
    const QStringList kept = FileText(path).split(u'\n'), now = dump.split(u'\n');
    for (qsizetype i = 0; i < std::max(kept.size(), now.size()); ++i)
        ASSERT_EQ(now.value(i).toStdString(), kept.value(i).toStdString())
            << "first difference at line " << i + 1 << " of " << DumpFile.toStdString()
            << " (VOJ_WRITE_OPTIONS_DUMP=1 writes it anew after a deliberate change)";
}

} // namespace
