// The built-in luopan: Lo Shu numbers, the eight trigrams, the 24 mountains
// of the earth plate and the degree scale around a stitched centre.
#include "controls/compass/VojCompass.h"

#include "foundation/lang/AppLangStr.h"

namespace {

// Name, turn (the first mountain, 壬, is centred 7.5 degrees west of north),
// then the 24 mountains clockwise from the north-north-west.
const char16_t Seat24Definition[] =
    u"正針二十四山(地盤),-22.5,壬,子,癸,丑,艮,寅,甲,卯,乙,辰,巽,巳,丙,午,丁,未,坤,申,庚,酉,辛,戌,乾,亥";
// Every other triad of mountains on yellow (乾亥壬, 艮寅甲, 巽巳丙, 坤申庚),
// so that the eye finds the groups of three.
const char16_t Seat24Fills[] = u"Yellow,Null,Null,Null,Yellow,Yellow,Yellow,Null,Null,Null,Yellow,Yellow,"
                               u"Yellow,Null,Null,Null,Yellow,Yellow,Yellow,Null,Null,Null,Yellow,Yellow";

} // namespace

QString TVojCompass::Seat24Text()
{
    const QString text = QString::fromUtf16(Seat24Definition);
    return GlobalLang ? GlobalLang->ConvertC2C(text, true) : text;
}

void TVojCompass::InitCompass_Seat24(bool Update1)
{
    Clear();
    SetOutLayerSize(3);
    SetBoardSize(25);
    SetCenterSize(80);
    SetCenterMode(TCenterMode::Stitch);
    AddSampleLS(25);
    AddSampleDivin(-1, 0, 3, 1, 5, 3);
    AddSampleStrAry(nullptr, -1, QString(), -1, {}, Seat24Text(), QString(), QString::fromUtf16(Seat24Fills),
                    TShowPosition::Center, TShowVH::Vert, 0, 0, 0xFF000000, 0xFF000000);
    AddSampleDegree(35, TShowIO::ShowOut, true);
    if (Update1)
        UpdateCompass(true, -1, false);
}
