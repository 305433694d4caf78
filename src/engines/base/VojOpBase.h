#pragma once
// The common shape of the chart methods' options. An options object governs
// the date of the chart it belongs to (a reference, not owned): its calendar
// rules are that date's own TDateOp. In the chart-options file (root "MpOp")
// each class writes one element named after the class, holding first the
// calendar options ("TVojDateOp") and then one child per option.
//
// A descendant supplies its element name, its option defaults and its
// reader and writer; its constructor ends with Init() (the base constructor
// cannot reach the descendant's defaults).
#include <QString>

class TVojDate;
class TVojXMLItem;

class TVojOpBase
{
public:
    explicit TVojOpBase(TVojDate *OpDate1) : FOpDate(OpDate1) {}
    TVojOpBase(const TVojOpBase &) = delete;
    TVojOpBase &operator=(const TVojOpBase &) = delete;
    virtual ~TVojOpBase() { FOpDate = nullptr; }

    TVojDate *OpDate() const { return FOpDate; }
    // The element name, as the class is written ("TVojGvDivinOp").
    virtual QString ClassName() const = 0;

    // The date's calendar options to their defaults with the method's hour
    // rule, then every option to its default.
    void Init();
    // Appends the class element: calendar options, then the options.
    void SaveToXML(TVojXMLItem &XMLItem1) const;
    // Reads the first class element of XMLItem1: its calendar options (the
    // date is recomputed), then every key present. Without children or
    // without the element nothing changes, not even the calendar options.
    void LoadFromXML(const TVojXMLItem &XMLItem1);
    // Removes the first class element; nothing when there is none.
    void DeleteFromXML(TVojXMLItem &XMLItem1) const;

protected:
    // The hour rule (the 子-hour option of the calendar) that Init sets;
    // a negative value keeps the calendar default.
    virtual int InitHourMode() const { return 1; }
    virtual void InitOptions() = 0;
    virtual void SaveOptions(TVojXMLItem &Element) const = 0;
    virtual void LoadOptions(const TVojXMLItem &Element) = 0;
    // The calendar items of the element; a class governing two dates
    // replaces these.
    virtual void SaveDateOps(TVojXMLItem &Element) const;
    virtual void LoadDateOps(const TVojXMLItem &Element);
    // Kind-B classes copy the date reference in their Assign.
    void AssignOpDate(const TVojOpBase &Source) { FOpDate = Source.FOpDate; }

private:
    TVojDate *FOpDate = nullptr;
};
