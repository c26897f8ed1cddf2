/*
 * Pins the index limits of LineList: a read must name an existing line, while a write may also go
 * one past the end.
 */
#include "base/Errors.h"
#include "base/LineList.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(LineList, ReadingAtOrPastTheEndNamesTheIndex)
{
    const LineList list(3);
    EXPECT_EQ(list.at(2), QString());
    try {
        list.at(3);
        ADD_FAILURE() << "line 3 of 3 was read";
    } catch (const ListIndexError &error) {
        EXPECT_EQ(error.text(), u"List index out of bounds (3)"_s);
    }
}

TEST(LineList, WritingReplacesAppendsOrFails)
{
    LineList list(2);
    list.set(1, u"b"_s);
    list.set(2, u"c"_s); // one past the end appends
    EXPECT_EQ(list.lines(), (QStringList{QString(), u"b"_s, u"c"_s}));
    try {
        // The append made three lines, so index 3 would append again and 4 is the first refused.
        list.set(4, u"e"_s);
        ADD_FAILURE() << "line 4 of 3 was written";
    } catch (const ListInsertError &error) {
        EXPECT_EQ(error.text(), u"Unable to insert a line"_s);
    }
    // The refused write must add no line.
    EXPECT_EQ(list.count(), 3);
}
