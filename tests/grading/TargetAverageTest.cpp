/*
 * calculate works in place on a TargetAverageFields: it reads the midterm and target texts, may
 * raise the target, and writes the share, the computed value and the needed final as texts. Its
 * Outcome carries the messages, how many of them precede the field changes, and an error text, so
 * a failed conversion is returned and not thrown. The tests cover full runs, a repeated run, runs
 * that stop early, and clear.
 */
#include "grading/TargetAverage.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString TooLow = QString::fromUtf16(TargetAverage::TargetTooLow);
const QString Capped = QString::fromUtf16(TargetAverage::FinalCapped);

} // namespace

// Midterm and target typed; the hidden share, the computed value, the needed final, the
// target field afterwards and the messages in order.
TEST(TargetAverage, WorkedTable)
{
    // For 70 / 85 the share is 28 and (85 - 28) / 0,6 = 95, plus one gives 96. The computed value
    // stays raw while the needed final is held between 50 and 100: 18 becomes 50 silently, 101
    // becomes 100 with a message. A target of 49,5 rounds to 50 and keeps its text; 48,5 rounds to
    // 48 and is replaced by 50.
    const struct
    {
        QString midterm, target, share, computed, needed, targetAfter;
        QStringList messages;
    } cases[] = {
        {u"45"_s, u"50"_s, u"18"_s, u"54"_s, u"54"_s, u"50"_s, {}},
        {u"70"_s, u"85"_s, u"28"_s, u"96"_s, u"96"_s, u"85"_s, {}},
        {u"0"_s, u"50"_s, u"0"_s, u"84"_s, u"84"_s, u"50"_s, {}},
        {u"100"_s, u"50"_s, u"40"_s, u"18"_s, u"50"_s, u"50"_s, {}},
        {u"100"_s, u"100"_s, u"40"_s, u"101"_s, u"100"_s, u"100"_s, {Capped}},
        {u"60"_s, u"40"_s, u"24"_s, u"44"_s, u"50"_s, u"50"_s, {TooLow}},
        // Typed fractions are rounded first, halves to even.
        {u"63,5"_s, u"50"_s, u"26"_s, u"41"_s, u"50"_s, u"50"_s, {}},
        {u"45"_s, u"49,5"_s, u"18"_s, u"54"_s, u"54"_s, u"49,5"_s, {}},
        {u"45"_s, u"48,5"_s, u"18"_s, u"54"_s, u"54"_s, u"50"_s, {TooLow}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString(c.midterm + u" / "_s + c.target).toStdString());
        // The share starts with a stale 99, so a run that failed to write it would show.
        TargetAverageFields fields{c.midterm, c.target, {}, {}, u"99"_s};
        const TargetAverage::Outcome outcome = TargetAverage::calculate(fields);
        EXPECT_EQ(fields.midtermShare, c.share);
        EXPECT_EQ(fields.computed, c.computed);
        EXPECT_EQ(fields.neededFinal, c.needed);
        EXPECT_EQ(fields.target, c.targetAfter);
        EXPECT_EQ(fields.midterm, c.midterm);
        EXPECT_EQ(outcome.messages, c.messages);
        // The low target is told before any field changes, the capped final after.
        EXPECT_EQ(outcome.messagesBeforeFields, c.messages.contains(TooLow) ? 1 : 0);
        EXPECT_TRUE(outcome.error.isEmpty());
    }
}

TEST(TargetAverage, SecondPressGivesTheSameOutputWithoutTheLowTargetMessage)
{
    TargetAverageFields fields{u"60"_s, u"40"_s, {}, {}, {}};
    // This run rewrites the target to 50, which is why the next one has nothing to complain about.
    EXPECT_EQ(TargetAverage::calculate(fields).messages, QStringList{TooLow});
    const TargetAverageFields afterFirst = fields;
    fields.midtermShare = u"7"_s; // recomputed before it is read
    EXPECT_TRUE(TargetAverage::calculate(fields).messages.isEmpty());
    // Comparing the whole struct also proves that the planted share 7 was replaced by 24 again.
    EXPECT_EQ(fields, afterFirst);
}

TEST(TargetAverage, NoNumberEndsTheCalculationKeepingWhatWasSet)
{
    // The result fields hold values from an earlier run, so the checks below can tell "left alone"
    // from "emptied". The message and the error both appear because the target is handled before
    // the midterm is converted.
    TargetAverageFields fields{u"abc"_s, u"40"_s, u"54"_s, u"54"_s, u"18"_s};
    const TargetAverage::Outcome outcome = TargetAverage::calculate(fields);
    EXPECT_EQ(outcome.messages, QStringList{TooLow});
    EXPECT_EQ(outcome.error, u"'abc' is not a valid floating point value"_s);
    EXPECT_EQ(fields.target, u"50"_s); // corrected before the midterm failed
    EXPECT_EQ(fields.computed, u"54"_s);
    EXPECT_EQ(fields.neededFinal, u"54"_s);

    // An empty target is not treated as a low one: it fails as a number, and no result is written.
    TargetAverageFields empty{u"45"_s, QString(), {}, {}, {}};
    EXPECT_EQ(TargetAverage::calculate(empty).error, u"'' is not a valid floating point value"_s);
    EXPECT_TRUE(empty.computed.isEmpty());
}

TEST(TargetAverage, ClearEmptiesAllButTheHiddenShare)
{
    TargetAverageFields fields{u"45"_s, u"50"_s, u"54"_s, u"54"_s, u"18"_s};
    TargetAverage::clear(fields);
    // The share 18 outlives clear, which is harmless to the next calculation because that writes
    // its own share first.
    EXPECT_EQ(fields, (TargetAverageFields{{}, {}, {}, {}, u"18"_s}));
}
