#include "grading/Numbers.h"
#include "base/Errors.h"

#include <gtest/gtest.h>

#include <functional>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

// The locale the environment asks the C library to use for numbers.
std::string requestedNumericLocale()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char *value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return {};
}

// The same locales as Windows' C library names them.
const char *windowsName(const std::string &name)
{
    const struct { const char *posix; const char *windows; } names[] = {
        {"tr_TR", "Turkish_Turkey.1254"}, {"de_DE", "German_Germany.1252"},
        {"en_US", "English_United States.1252"},
    };
    for (const auto &entry : names) {
        if (name.rfind(entry.posix, 0) == 0)
            return entry.windows;
    }
    return nullptr;
}

// Switches the C library to a locale until the end of the scope, by its POSIX name or,
// where the C library is Windows', by the Windows name of the same locale.
class ScopedLocale
{
public:
    explicit ScopedLocale(const char *name)
        : m_saved(std::setlocale(LC_ALL, nullptr)),
          m_set(std::setlocale(LC_ALL, name) != nullptr
                || (windowsName(name) && std::setlocale(LC_ALL, windowsName(name)) != nullptr))
    {
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    bool isSet() const { return m_set; }

private:
    std::string m_saved;
    bool m_set;
};

} // namespace

// A run meant to be Turkish must not quietly fall back to the C locale when the Turkish one
// is missing on the machine.
TEST(Numbers, TheTurkishLocaleIsInEffectWhenTheEnvironmentAsksForIt)
{
    const std::string requested = requestedNumericLocale();
    if (requested.rfind("tr_TR", 0) != 0)
        GTEST_SKIP() << "the environment asks for \"" << requested << "\", not tr_TR";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",")
        << "the environment asks for " << requested << ", the C library runs "
        << std::setlocale(LC_ALL, nullptr);
}

// The same texts give the same numbers and the same numbers the same texts whatever the
// locale, the Turkish one (decimal comma) and the English one (decimal point) alike.
class NumbersUnderLocale : public ::testing::TestWithParam<const char *>
{
};

TEST_P(NumbersUnderLocale, ReadAndWriteAlike)
{
    const char *const name = GetParam();
    const ScopedLocale locale(name);
    if (!locale.isSet()) {
        const std::string language = std::string(name).substr(0, 5);
        if (requestedNumericLocale().rfind(language, 0) == 0)
            FAIL() << name << " is asked for by the environment but is not available";
        GTEST_SKIP() << name << " is not available on this machine";
    }

    const struct { const char16_t *text; std::optional<long double> value; const char16_t *written; } texts[] = {
        {u"40,6", 40.6L, u"40,6"}, {u"63,5", 63.5L, u"63,5"}, {u"62,5", 62.5L, u"62,5"},
        {u"49,5", 49.5L, u"49,5"}, {u"2,5", 2.5L, u"2,5"}, {u"0,0", 0.0L, u"0"},
        {u"1,5e3", 1500.0L, u"1500"}, {u"abc", std::nullopt, nullptr}, {u"", std::nullopt, nullptr},
        // Digits after the comma moving the exponent, and digits a double does not hold.
        {u"0,000123", 0.000123L, u"0,000123"}, {u"12,5e-2", 0.125L, u"0,125"},
        {u"123,456789012345678", 123.456789012345678L, u"123,456789012346"},
        {u"0,1000000000000000000013", 0.1L, u"0,1"},
    };
    for (const auto &c : texts) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE("\"" + text.toStdString() + "\"");
        if (c.value) {
            EXPECT_EQ(Numbers::ToFloat(text), *c.value);
            EXPECT_EQ(Numbers::FromFloat(Numbers::ToFloat(text)).toStdString(),
                      QString::fromUtf16(c.written).toStdString());
        } else {
            EXPECT_THROW(Numbers::ToFloat(text), ConversionError);
        }
    }
    EXPECT_EQ(Numbers::FromFloat(368.0L / 6.0L).toStdString(), "61,3333333333333");
    EXPECT_EQ(Numbers::FromFloat(1.5e20L).toStdString(), "1,5E20");
    EXPECT_EQ(Numbers::FromFloat(-0.000001L).toStdString(), "-1E-6");
}

INSTANTIATE_TEST_SUITE_P(Locales, NumbersUnderLocale,
                         ::testing::Values("C", "tr_TR.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             const std::string name = info.param;
                             return name.substr(0, name.find('.')); // "tr_TR"
                         });

TEST(Numbers, RoundGoesHalfwayToTheEvenNeighbour)
{
    const struct { long double value; std::int64_t rounded; } cases[] = {
        {40.5L, 40}, {41.5L, 42}, {62.5L, 62}, {63.5L, 64}, {49.5L, 50}, {48.5L, 48},
        {0.5L, 0}, {1.5L, 2}, {-2.5L, -2}, {3.7L, 4}, {3.2L, 3}, {100.4999L, 100},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Numbers::Round(c.value), c.rounded) << double(c.value);
}

TEST(Numbers, RoundOutsideTheIntegerRangeIsAnError)
{
    EXPECT_THROW(Numbers::Round(1e30L), InvalidOperationError);
    EXPECT_THROW(Numbers::Round(-1e30L), InvalidOperationError);
}

TEST(Numbers, ReadsTheDecimalComma)
{
    const struct { const char16_t *text; long double value; } cases[] = {
        {u"2,5", 2.5L}, {u"40", 40.0L}, {u"0100", 100.0L}, {u" 3,7 ", 3.7L},
        {u"-1", -1.0L}, {u",5", 0.5L}, {u"5,", 5.0L}, {u"1E3", 1000.0L}, {u"1,5e-1", 0.15L},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Numbers::ToFloat(QString::fromUtf16(c.text)), c.value)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(Numbers, TextThatIsNoNumberGivesTheConversionMessage)
{
    for (const QString &text : {u","_s, u"1,2,3"_s, u"2.5"_s, u""_s, u"abc"_s, u"1E"_s, u"--1"_s}) {
        try {
            Numbers::ToFloat(text);
            ADD_FAILURE() << "accepted " << text.toStdString();
        } catch (const ConversionError &error) {
            EXPECT_EQ(error.text(), u"'%1' is not a valid floating point value"_s.arg(text));
        }
    }
    try {
        Numbers::ToInteger(u"2,5"_s);
        ADD_FAILURE() << "accepted 2,5 as an integer";
    } catch (const ConversionError &error) {
        EXPECT_EQ(error.text(), u"'2,5' is not a valid integer value"_s);
    }
    EXPECT_EQ(Numbers::ToInteger(u"21"_s), 21);
}

// A field filled from a file may hold a line of megabytes: the message quotes its first 40
// characters only, for either kind of number.
TEST(Numbers, TheConversionMessageQuotesALongTextsBeginningOnly)
{
    const QString longText = u"Ç"_s + QString(10 * 1024 * 1024, u'x');
    const QString quoted = u"Ç"_s + QString(39, u'x') + u"..."_s;
    const QString exact = QString(40, u'y');
    const std::function<void(const QString &)> readers[] = {
        [](const QString &t) { Numbers::ToFloat(t); }, [](const QString &t) { Numbers::ToInteger(t); }};
    const char *kinds[] = {"floating point", "integer"};
    for (int i = 0; i < 2; ++i) {
        for (const auto &[text, shown] : {std::pair{longText, quoted}, std::pair{exact, exact}}) {
            try {
                readers[i](text);
                ADD_FAILURE() << "accepted";
            } catch (const ConversionError &error) {
                EXPECT_EQ(error.text(), u"'%1' is not a valid %2 value"_s.arg(shown, QLatin1StringView(kinds[i])));
            }
        }
    }
}

TEST(Numbers, GeneralFormat)
{
    const struct { long double value; const char16_t *text; } cases[] = {
        {368.0L / 6.0L, u"61,3333333333333"},
        {360.0L / 5.5L, u"65,4545454545455"},
        {137.5L, u"137,5"},
        {264.0L, u"264"},
        {0.0L, u"0"},
        {-2.25L, u"-2,25"},
        {0.0001L, u"0,0001"},
        {100.0L / 3.0L, u"33,3333333333333"},
        {1e20L, u"1E20"},
        {2.0L / 3.0L, u"0,666666666666667"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Numbers::FromFloat(c.value), QString::fromUtf16(c.text)) << double(c.value);
    EXPECT_EQ(Numbers::FromInteger(-84), u"-84"_s);
}
