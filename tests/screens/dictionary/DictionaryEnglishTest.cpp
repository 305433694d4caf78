// The dictionary screens in English (support/EnglishForms.h): their
// delivered translation files are generated from their source tables, and
// built in English they show no Chinese outside the domain's terms. They
// stand here, not with the other frames, because the dictionary and the
// settings each name their own TWordOpItem.
#include "DictionaryFixture.h"

#include "support/EnglishForms.h"

#include "screens/dictionary/FrmWord.h"
#include "screens/dictionary/FrmWordFind.h"
#include "screens/dictionary/FrmWordList.h"

namespace {

using englishforms::Maker;

const std::vector<englishforms::TFormEntry> &Frames()
{
    static const std::vector<englishforms::TFormEntry> frames = {
        {"WordFindFrame", Maker<TWordFindFrame>(), {"RadicalCB"}}, // the zodiac radical templates
        {"WordFrame", Maker<TWordFrame>(), {}},
        {"WordListFrame", Maker<TWordListFrame>(), {}},
    };
    return frames;
}

class DictionaryEnglishTest : public englishforms::EnglishTest<DictionaryTest>
{
};

TEST_F(DictionaryEnglishTest, DeliveredFilesAreGeneratedFromTheSourceTables)
{
    englishforms::CheckTables(Frames(), form.get());
}

TEST_F(DictionaryEnglishTest, ScreensInEnglishShowNoChineseOutsideTheTerms)
{
    englishforms::CheckNoChinese(Frames(), form.get());
}

} // namespace
