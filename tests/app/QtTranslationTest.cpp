// Qt's own dialogs speak Turkish, whatever the locale the program runs under: the test
// program starts like the program (the same application object), so what is checked here
// is what students see.

#include "app/QtTranslation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(QtTranslation, QtsOwnTextsAreTurkish)
{
    ASSERT_TRUE(QFileInfo::exists(QtTranslation::folder() + u"/qtbase_tr.qm"_s))
        << "Qt's Turkish translation is missing: install Debian's qt6-translations-l10n (scripts/setup.sh does)";
    struct Case
    {
        const char *context, *source;
        QString turkish;
    };
    const Case cases[] = {
        {"QFileDialog", "Look in:", u"Arama konumu:"_s},
        {"QFileDialog", "&Save", u"&Kaydet"_s},
        {"QPlatformTheme", "Cancel", u"İptal"_s},
        {"QPlatformTheme", "OK", u"Tamam"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source), c.turkish) << c.source;

    // The dialogs as they are built: Qt's own file dialog and a standard button.
    QFileDialog dialog(nullptr, u"Ders Havuzu"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto *lookIn = dialog.findChild<QLabel *>(u"lookInLabel"_s);
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text(), u"Arama konumu:"_s);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), u"İptal"_s);
}

// Under the C locale as under Turkish: the dialogs' numbers and dates are Turkish too.
TEST(QtTranslation, TheLanguageIsTurkishWhateverTheSystemLocale)
{
    EXPECT_EQ(QLocale().language(), QLocale::Turkish);
    EXPECT_EQ(QLocale().toString(2.5), u"2,5"_s);
}
