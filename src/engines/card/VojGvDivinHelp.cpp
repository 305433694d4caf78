#include "engines/card/VojGvDivinHelp.h"

#include <QStringList>

namespace {

struct THelp
{
    const char16_t *Name;  // the spread, without 牌陣
    const char16_t *Use;   // when to lay it
    QStringList Positions; // one reading per position
    const char16_t *Notes = nullptr;
};

// Positions that take turns among Options choices, Rounds cards each.
QStringList TakingTurns(int Options, int Rounds)
{
    static const char16_t *const Ordinals[] = {u"一", u"二", u"三"};
    QStringList positions;
    for (int card = 0; card < Options * Rounds; ++card)
        positions << QStringLiteral("第%1個選擇").arg(QString::fromUtf16(Ordinals[card % Options]));
    return positions;
}

QString Heading(const THelp &Help)
{
    return QStringLiteral("<h3 class=\"Blue\">◇<span class=\"Brown\">【") + QString::fromUtf16(Help.Name) +
           QStringLiteral("】</span>牌陣</h3>");
}

QString Positions(const THelp &Help)
{
    QString html = QStringLiteral("<h4>◇每張牌的位置解讀</h4>\n<ol>\n");
    for (const QString &position : Help.Positions)
        html += QStringLiteral("<li>") + position + QStringLiteral("</li>\n");
    html += QStringLiteral("</ol>\n");
    if (Help.Notes)
        html += QStringLiteral("<p>") + QString::fromUtf16(Help.Notes) + QStringLiteral("</p>\n");
    return html;
}

QString Build(const THelp &Help)
{
    QString html = Heading(Help) + u'\n';
    html += QStringLiteral("<p class=\"doc2\">") + QString::fromUtf16(Help.Use) + QStringLiteral("</p>\n");
    return html + Positions(Help);
}

const THelp &HelpOf(int Index)
{
    static const THelp helps[GvDivinTypeCount] = {
        {u"單張",
         u"想很快知道一件事的答案時使用：只抽一張牌，看它所說的整體情勢與走向。",
         {QStringLiteral("問題的答案與整體情勢")}},
        {u"三方四正",
         u"想看清一件事的裡外兩面時使用：自己的內心與外在的處境，以及兩者如何互相牽動。",
         {QStringLiteral("內在的自己"), QStringLiteral("外在的環境"), QStringLiteral("內在對外在的作用"),
          QStringLiteral("外在對內在的作用")}},
        {u"天地人",
         u"想知道一件事從頭到尾的來龍去脈時使用。",
         {QStringLiteral("起因"), QStringLiteral("經過"), QStringLiteral("結果")}},
        {u"二選一", u"在兩個選擇之間猶豫不決時使用：第一、三、五張看第一個選擇，第二、四、六張看第二個選擇。",
         TakingTurns(2, 3)},
        {u"三選一",
         u"在三個選擇之間取捨時使用：第一、四、七張看第一個選擇，第二、五、八張看第二個選擇，第三、六、九張看第三個選擇。",
         TakingTurns(3, 3)},
        {u"行動",
         u"已有目標、想知道該如何著手時使用。",
         {QStringLiteral("該採取的行動"), QStringLiteral("資源與金錢"), QStringLiteral("人際與言語"),
          QStringLiteral("想法與感受")}},
        {u"愛情",
         u"問感情與對象時使用。",
         {QStringLiteral("自己"), QStringLiteral("對方的心意"), QStringLiteral("對待對方的方式"),
          QStringLiteral("自己的感情"), QStringLiteral("周遭的環境與阻礙"), QStringLiteral("最後的判斷")}},
        {u"貴人",
         u"想知道有沒有人能幫忙、該找誰幫忙時使用。",
         {QStringLiteral("過去與起因"), QStringLiteral("現在"), QStringLiteral("長輩與上司相助的能力"),
          QStringLiteral("長輩與上司的態度"), QStringLiteral("同輩相助的能力"), QStringLiteral("同輩的態度"),
          QStringLiteral("最後的判斷")}},
        {u"方位",
         u"找尋有利的方向時使用，如出行、求財、搬遷或尋物。",
         {QStringLiteral("坎　北方"), QStringLiteral("坤　西南方"), QStringLiteral("震　東方"),
          QStringLiteral("巽　東南方"), QStringLiteral("中宮"), QStringLiteral("乾　西北方"),
          QStringLiteral("兌　西方"), QStringLiteral("艮　東北方"), QStringLiteral("離　南方")},
         u"九張牌依洛書的次序排列，最有利的一張牌所在的方位就是可取的方向。"},
        {u"一週運勢",
         u"預看未來一週每一天的運勢時使用。",
         {QStringLiteral("星期日"), QStringLiteral("星期一"), QStringLiteral("星期二"), QStringLiteral("星期三"),
          QStringLiteral("星期四"), QStringLiteral("星期五"), QStringLiteral("星期六"), QStringLiteral("星期日"),
          QStringLiteral("星期一"), QStringLiteral("星期二"), QStringLiteral("星期三"), QStringLiteral("星期四"),
          QStringLiteral("星期五"), QStringLiteral("星期六"), QStringLiteral("問卜者本人")},
         u"每天兩張牌，第一至第七張與第八至第十四張依星期日到星期六對應；第十五張代表問卜者本人。"
         u"解讀從問卜當天的次日開始。"},
        {u"十二宮",
         u"全面檢視一段時間內生活各方面的狀況時使用。",
         {QStringLiteral("自己"), QStringLiteral("兄弟"), QStringLiteral("配偶與感情"), QStringLiteral("子女"),
          QStringLiteral("金錢"), QStringLiteral("健康"), QStringLiteral("出外與人際"), QStringLiteral("朋友"),
          QStringLiteral("事業與學業"), QStringLiteral("家庭"), QStringLiteral("心境與情緒"),
          QStringLiteral("長上與父母")}},
    };
    return helps[Index];
}

} // namespace

QString GvDivinTypeHelp(TVojMpGvDivinType Type)
{
    const int index = static_cast<int>(Type);
    if (index < 0 || index >= GvDivinTypeCount)
        return {};
    return Build(HelpOf(index));
}
