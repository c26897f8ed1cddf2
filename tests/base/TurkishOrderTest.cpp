#include "base/TurkishOrder.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Each pair in the order of the Turkish alphabet, whatever the case: the letters Qt's code
// point order puts after z (ç ğ ı ö ş ü, İ) stand in their places.
TEST(TurkishOrder, LettersStandInTheirPlaces)
{
    const struct
    {
        QString first, second;
    } pairs[] = {
        {u"İngilizce II"_s, u"Tarih"_s}, {u"Cebir"_s, u"Çizim"_s},    {u"Çizim"_s, u"Dil"_s},
        {u"Hukuk"_s, u"Işık"_s},         {u"Işık"_s, u"İletişim"_s},  {u"ılık"_s, u"iyi"_s},
        {u"Oyun"_s, u"Öğrenme"_s},       {u"Öğrenme"_s, u"Pazarlama"_s}, {u"Sosyoloji"_s, u"Şiir"_s},
        {u"Şiir"_s, u"Tarih"_s},         {u"Ulaşım"_s, u"Üretim"_s},  {u"Üretim"_s, u"Veri"_s},
        {u"Dağ"_s, u"Dağcılık"_s},       {u"Fizik"_s, u"fizik II"_s}, {u"Fizik 2"_s, u"Fizik A"_s},
        {u"Kâğıt"_s, u"Kemer"_s},        {u"Kağıt"_s, u"Kâğıt"_s},     {u"Quantum"_s, u"Radyo"_s},
    };
    for (const auto &[first, second] : pairs) {
        SCOPED_TRACE(QString(first + u" < "_s + second).toStdString());
        EXPECT_TRUE(TurkishOrder::less(first, second));
        EXPECT_FALSE(TurkishOrder::less(second, first));
    }
    EXPECT_FALSE(TurkishOrder::less(u"Tarih"_s, u"Tarih"_s));
    QStringList names = {u"Tarih"_s, u"Şiir"_s, u"İngilizce II"_s, u"Çizim"_s, u"Işık"_s, u"Cebir"_s};
    TurkishOrder::sort(names);
    EXPECT_EQ(names, (QStringList{u"Cebir"_s, u"Çizim"_s, u"Işık"_s, u"İngilizce II"_s, u"Şiir"_s, u"Tarih"_s}));
}
