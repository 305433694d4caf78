// Built-in term text: display helpers, numerals and general words.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    {u"Space", u"\u3000"},
    {u"IncludeH",
     u"「」,『』,《》,〈〉,【】,（）,〔〕,［］,｛｝,〖〗,，、。,：；,！？"
     u",…,～"},
    {u"IncludeV",
     u"﹁﹂,﹃﹄,︽︾,︿﹀,︻︼,︵︶,︹︺,﹇﹈,︷︸,︗︘,︐︑︒,︓︔,︕︖"
     u",︙"},
    {u"BigNumC", u"○,一,二,三,四,五,六,七,八,九,十"},
    {u"BigNumC1", u"零,壹,貳,參,肆,伍,陸,柒,捌,玖,拾"},
    {u"Num0", u"０,１,２,３,４,５,６,７,８,９"},
    {u"BirGroup", u"全部,生日,親戚,朋友,客戶,命例"},
    {u"IY", u"陰,陽"},
    {u"IYSymbol", u"☽,⨀"},
    {u"IYSymbol1", u"－,＋"},
    {u"Have", u"無,有"},
    {u"Sex", u"女,男"},
    {u"ForwardBack", u"順,逆"},
    {u"SmallBig", u"小,大"},
    {u"Arrow", u"↑,↓,←,→,↖,↗,↘,↙"},
    {u"GoodBad", u"吉,凶,平,不判斷"},
    {u"Look", u"不見,可見"},
    {u"NumSymbol",
     u"１２３４５６７８９,➀➁➂➃➄➅➆➇➈,❶❷❸❹❺❻❼❽❾,一二三四五六七八九"
     u",壹貳參肆伍陸柒捌玖"},
};

} // namespace

TermTextFamily TermTextGeneral()
{
    return kLines;
}
