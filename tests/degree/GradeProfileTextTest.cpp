#include "degree/GradeProfileText.h"

#include "base/Errors.h"
#include "base/TextFile.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The ready profiles: "Genel" first as built in, then one a university, each named once,
// each file naming its regulation, each read back the same from its rules, and each held
// whole by the degree file's code page.
TEST(GradeProfileText, TheReadyProfilesHoldTogether)
{
    const QList<GradeProfile> profiles = GradeProfileText::readyProfiles();
    ASSERT_GE(profiles.size(), 9);
    EXPECT_EQ(profiles.first(), GradeProfile::general());
    QStringList names;
    for (const GradeProfile &profile : profiles) {
        SCOPED_TRACE(profile.name.toStdString());
        EXPECT_FALSE(names.contains(profile.name));
        names << profile.name;
        const QStringList rules = GradeProfileText::linesOf(profile);
        EXPECT_EQ(GradeProfileText::profileOf(profile.name, rules), profile);
        EXPECT_TRUE(Cp1254::canHold(profile.name + rules.join(u' ')));
    }
    for (const QString &text : GradeProfileText::readyProfileTexts()) {
        EXPECT_TRUE(text.contains(u"# Yönetmelik: "_s)) << text.left(60).toStdString();
        EXPECT_TRUE(text.contains(u"Resmî Gazete "_s)) << text.left(60).toStdString();
    }
}

// Every form of every rule reads back as written; an unknown key, a missing value, a
// double blank or a rule the profile cannot hold is refused with the line, never skipped.
TEST(GradeProfileText, RulesAreReadWholeOrRefused)
{
    const QStringList every = {u"bant A1 90 4,00 geçer"_s,     u"bant B+ 60 2,00 koşullu DB"_s,
                               u"bant F1 50 1,50 kalır"_s,     u"bant FF 0 0,00 kalır"_s,
                               u"final-altı FF"_s,             u"harf NA kalır 0,00"_s,
                               u"harf P geçer -"_s,            u"harf I etkisiz -"_s,
                               u"koşul DNO 1,80 1-2"_s,        u"koşul GANO 2,00 3-"_s,
                               u"onur 3,00 Üstün Başarı"_s,    u"onur 3,70 Çok Üstün Başarı"_s,
                               u"onur-engel BŞZ F1"_s,         u"onur-yük 30,00 AKTS"_s};
    const GradeProfile profile = GradeProfileText::profileOf(u"Her kural"_s, every);
    EXPECT_EQ(GradeProfileText::linesOf(profile), every);
    EXPECT_EQ(profile.conditionalRules.at(1), (ConditionalRule{ConditionalRule::Basis::Gano, 200, 3, 0}));
    EXPECT_EQ(profile.marks.at(1), (MarkLetter{u"P"_s, LetterKind::Pass, std::nullopt}));

    const auto refused = [](const QString &line) {
        return u"Harf profilinin \"%1\" satırı okunamadı: "_s.arg(line);
    };
    const std::pair<QStringList, QString> faults[] = {
        {{u"bant FF 0 0,00 kalır"_s, u"onr 3,00 Onur"_s}, refused(u"onr 3,00 Onur"_s) + u"bilinmeyen kural."_s},
        {{u"bant FF 0 0,00"_s}, refused(u"bant FF 0 0,00"_s) + u"değer sayısı yanlış."_s},
        {{u"bant FF  0 0,00 kalır"_s}, refused(u"bant FF  0 0,00 kalır"_s) + u"değerler arasında tek bir boşluk olmalı."_s},
        {{u"bant FF 0 0,00 kalır"_s, u"koşul ANO 2,00"_s},
         refused(u"koşul ANO 2,00"_s) + u"koşul GANO ya da DNO üzerine olmalı."_s},
        {{u"bant FF 0 0,00 kalır"_s, u"koşul GANO 2,00 7"_s},
         refused(u"koşul GANO 2,00 7"_s) + u"dönemler \"1-2\" ya da \"7-\" gibi yazılmalı."_s},
        {{u"bant FF 0 0,00 kalır"_s, u"harf NA kalır 0.00"_s},
         refused(u"harf NA kalır 0.00"_s) + u"\"0.00\" bir sayı değil (ör. 2,00)."_s},
        {{u"bant DD 50 1,00 koşullu"_s, u"bant FF 0 0,00 kalır"_s}, u"Koşullu harfler var ama koşullu geçme kuralı yok."_s},
        {{u"bant FF 0 0,00 kalır"_s, u"final-altı NA"_s, u"harf NA kalır 0,00"_s},
         u"Final barajının altındaki harf (NA) profilde kalır bir harf notu olmalı."_s},
    };
    for (const auto &[lines, message] : faults) {
        try {
            GradeProfileText::profileOf(u"X"_s, lines);
            ADD_FAILURE() << lines.join(u" | "_s).toStdString() << " was read";
        } catch (const ConversionError &error) {
            EXPECT_EQ(error.text(), message);
        }
    }
}

// A ready profile's file: comments and blank lines aside, the mark first; a later version's
// mark is refused with a message of its own.
TEST(GradeProfileText, AReadyFileStartsWithItsMark)
{
    const GradeProfile trakya = GradeProfileText::readyProfileOf(
        u"# yorum\r\n\r\nHARF-PROFİLİ 2\r\nad Deneme\r\nbant AA 50 4,00 geçer\r\nbant FF 0 0,00 kalır\r\n"_s);
    EXPECT_EQ(trakya.name, u"Deneme"_s);
    EXPECT_EQ(trakya.bands.size(), 2);
    const std::pair<QString, QString> faults[] = {
        {u"HARF-PROFİLİ 3\nad X\nbant FF 0 0,00 kalır\n"_s,
         u"Bu harf profili Notakar'ın daha yeni bir sürümüyle yazılmış; bu sürüm okuyamaz."_s},
        {u"ad X\nbant FF 0 0,00 kalır\n"_s, u"Harf profili \"HARF-PROFİLİ 2\" satırıyla başlamalı."_s},
        {u"HARF-PROFİLİ 2\nbant FF 0 0,00 kalır\n"_s, u"Harf profilinin ikinci satırı \"ad <profilin adı>\" olmalı."_s},
    };
    for (const auto &[text, message] : faults) {
        try {
            GradeProfileText::readyProfileOf(text);
            ADD_FAILURE() << text.toStdString() << " was read";
        } catch (const ConversionError &error) {
            EXPECT_EQ(error.text(), message);
        }
    }
}
