#pragma once
// Fixed-seed fuzzing of a record's extra-data XML text (person and cast
// records): a mutated text either fails with the XML reader's own error or
// loads values whose text loads back to the same text. Record is any type
// with GetDataXML and SetDataXML.
#include "foundation/xml/VojXMLError.h"
#include "support/FuzzMutator.h"

#include <gtest/gtest.h>

namespace fuzz {

inline QStringList RecordDataTokens()
{
    return {"<",     ">",          "/>",          "</",  " Data=\"", "\"",     "=",    "<Str", "<Show", " 0=\"",
            " 1=\"", "2147483647", "-2147483648", "nan", "1e308",    "&quot;", "&#0;", "<!--", "-->",   "PK"};
}

template <typename Record>
void FuzzRecordData(const Record &Seed, std::uint32_t SeedNo, int Rounds)
{
    const QString seedText = Seed.GetDataXML();
    ASSERT_FALSE(seedText.isEmpty());
    TMutator mutator(SeedNo, RecordDataTokens());
    FuzzFor(Rounds, [&](int Round) {
        const QString text = mutator.Mutate(seedText);
        Record record;
        try {
            record.SetDataXML(text);
        } catch (const EVojXMLError &e) {
            EXPECT_EQ(e.Message(), InvalidFileFormatText()) << "round " << Round;
            return;
        }
        const QString loaded = record.GetDataXML();
        Record back;
        ASSERT_NO_THROW(back.SetDataXML(loaded)) << "round " << Round;
        EXPECT_EQ(back.GetDataXML(), loaded) << "round " << Round << ": " << text.toStdString();
    });
}

} // namespace fuzz
