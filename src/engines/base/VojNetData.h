#pragma once
// A chart request carried as plain parameters: one or two persons (element 0
// the first, 1 the second), flow dates, a company name, a divination cast and
// a word. Each script program object carries one (empty until its owner fills
// it); a running script reads it field by field through the object "網路" and
// has no way to change it.
#include <array>
#include <QString>

struct TNetData
{
    QString ID;
    QString Doc1, Doc2, Doc3;
    int ParaType = 0;
    std::array<QString, 2> Name;
    std::array<int, 2> Sex{};
    std::array<int, 2> BirthParity{};
    std::array<int, 2> DateType{};
    std::array<int, 2> Year{}, Month{}, Day{}, Hour{}, Min{};
    std::array<int, 2> EM{};
    std::array<int, 2> SurName{};
    std::array<double, 2> Longitude{}, Latitude{};
    std::array<std::array<QString, 2>, 2> Toponym, TimeZone;
    int FlowYear = 0, FlowMonth = 0, FlowDay = 0, FlowHour = 0;
    int FlowYear1 = 0, FlowMonth1 = 0, FlowDay1 = 0, FlowHour1 = 0;
    QString Company, CompanySub;
    int DivinYear = 0, DivinMonth = 0, DivinDay = 0, DivinHour = 0, DivinMin = 0;
    int DivinGod = 0;
    QString DivinGet;
    QString DivinItem;
    QString Word;
};
