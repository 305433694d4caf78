#pragma once
// An options class whose options file is its option rows and nothing else:
// the file's writer and reader both walk C::Fields(), so a class declares
// its rows and inherits the rest.
//   class TVojGoldOp : public TVojRowsOp<TVojGoldOp, TVojRenOp> { ... };
#include "engines/base/VojOpBase.h"
#include "foundation/options/VojOpXML.h"
#include "foundation/options/VojOptionFields.h"

template <class C, class Base = TVojOpBase>
class TVojRowsOp : public Base
{
public:
    using Base::Base;

protected:
    void SaveOptions(TVojXMLItem &Element) const override
    {
        OpXML::TOpWriter writer(Element);
        VisitOptionFields(writer, static_cast<const C &>(*this), C::Fields());
    }
    void LoadOptions(const TVojXMLItem &Element) override
    {
        OpXML::TOpReader reader(Element);
        VisitOptionFields(reader, static_cast<C &>(*this), C::Fields());
    }
};
