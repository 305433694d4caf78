#include "DictionaryFixture.h"

#include "calendar/zone/VojTimeZone.h"
#include "controls/toast/VojToastParts.h"
#include "core/db/VojDBSoft.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/lang/VojConsts.h"
#include "foundation/widgets/VojKeyboard.h"
#include "support/ModulesEnvironment.h"

#include <QDir>
#include <QFile>

namespace {
[[maybe_unused]] ::testing::Environment *const Env = ::testing::AddGlobalTestEnvironment(new TModulesEnvironment);

const QString &GeneratedWordDir()
{
    static const QString dir = QStringLiteral(VOJ_WORD_DATA_DIR "/");
    return dir;
}
} // namespace

void DictionaryTest::SetUp()
{
    QDir(UserFolder()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(UserFolder()));
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    for (const char *name : {"VojWord.sqlite", "VojWordDoc.sqlite"}) {
        const QString target = DataFolder() + QLatin1String(name);
        if (!QFile::exists(target)) {
            ASSERT_TRUE(QFile::link(GeneratedWordDir() + QLatin1String(name), target));
        }
    }
    DefaultTimeZone->Init();
    InitGraphicsSettings();
    InitKeyboard();
    form = std::make_unique<QWidget>();
    form->resize(360, 640);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    host = new TFrameHost(form.get());
    SetMainFrameHost(host);
    timer = std::make_unique<TFrameTimer>();
    SetFrameTimer(timer.get());
    soft = std::make_unique<TVojSoft>(23, true);
    CoreSoft = soft.get();
    ASSERT_TRUE(soft->VojDB->VojWordDB() && soft->VojDB->VojWordDB()->Connected());
}

void DictionaryTest::TearDown()
{
    CoreSoft = nullptr;
    soft.reset();
    timer.reset();
    form.reset();
    DoneKeyboard();
}

TSQLiteConnection &DictionaryTest::WordDB() const
{
    return *soft->VojDB->VojWordDB();
}

void DictionaryTest::SavePicture(QWidget *Widget, const QString &Name)
{
    QCoreApplication::processEvents();
    const QPixmap picture = Widget->grab();
    QDir().mkpath(QStringLiteral("/work/pictures/h58"));
    picture.save(QStringLiteral("/work/pictures/h58/%1.png").arg(Name));
}

QStringList DictionaryTest::Toasts() const
{
    QStringList texts;
    for (const TVojToastText *t : form->findChildren<TVojToastText *>())
        texts.append(t->Text());
    return texts;
}
