// Built-in term text: display helpers, numerals and general words.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    {u"Space", u"\u3000"},
    {u"IncludeH", u"「」,『』,《》,〈〉,【】,（）,〔〕,［］,｛｝,〖〗,，、。,：；,！？"
                  u",…,～"},
    {u"IncludeV", u"﹁﹂,﹃﹄,︽︾,︿﹀,︻︼,︵︶,︹︺,﹇﹈,︷︸,︗︘,︐︑︒,︓︔,︕︖"
                  u",︙"},
    {u"BigNumC", u"○,一,二,三,四,五,六,七,八,九,十"},
    {u"BigNumC1", u"零,壹,貳,參,肆,伍,陸,柒,捌,玖,拾"},
    {u"Num0", u"０,１,２,３,４,５,６,７,８,９"},
    // The tip line: a fixed greeting, then classic sayings on fate and
    // conduct from the canon, the histories and the Buddhist texts.
    {u"FO4", u"阿彌陀佛．,諸惡莫作，眾善奉行，自淨其意，是諸佛教。"
             u",一命二運三風水，四積陰德五讀書。"
             u",積善之家，必有餘慶；積不善之家，必有餘殃。"
             u",命由我作，福自己求。"
             u",欲知前世因，今生受者是；欲知來世果，今生作者是。"
             u",禍福無門，惟人所召。"
             u",自知者不怨人，知命者不怨天。"
             u",善易者不卜。"
             u",勿以惡小而為之，勿以善小而不為。"
             u",天作孽，猶可違；自作孽，不可活。"
             u",菩薩畏因，眾生畏果。"},
    {u"BirGroup", u"全部,生日,親戚,朋友,客戶,命例"},
    {u"IY", u"陰,陽"},
    {u"IYSymbol", u"☽,⨀"},
    {u"IYSymbol1", u"－,＋"},
    {u"Have", u"無,有"},
    {u"Sex", u"女,男"},
    // Female and male as the trigrams, the chart headings and the fate words
    // of the manuals.
    {u"Sex1", u"坤,乾"},
    {u"Sex2", u"坤造,乾造"},
    {u"Sex3", u"女命,男命"},
    {u"ForwardBack", u"順,逆"},
    {u"SmallBig", u"小,大"},
    // The age label, its unit, and the nominal age the charts count by
    // default.
    {u"Age", u"年齡,歲,虛歲"},
    {u"Arrow", u"↑,↓,←,→,↖,↗,↘,↙"},
    // The three powers, heaven, earth and man, in their classic order.
    {u"TDZ", u"天,地,人"},
    {u"GoodBad", u"吉,凶,平,不判斷"},
    // The symbol for each judgement word, in step with the list above.
    {u"GoodBad1", u"○,╳,△,－"},
    // Symbol sets, one per display choice, one character per judgement code;
    // the empty set at 0 hides the marks.
    {u"GoodBadSymbol", u",吉凶平,○╳△,◎△○"},
    {u"GoodBadSymbol1", u",利吉好平凶,◎○△╳※"},
    {u"Look", u"不見,可見"},
    {u"NumSymbol", u"１２３４５６７８９,➀➁➂➃➄➅➆➇➈,❶❷❸❹❺❻❼❽❾,一二三四五六七八九"
                   u",壹貳參肆伍陸柒捌玖"},
};

} // namespace

TermTextFamily TermTextGeneral()
{
    return kLines;
}
