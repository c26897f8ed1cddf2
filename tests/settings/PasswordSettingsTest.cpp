/*
 * Tests the rules behind the password settings without a dialog. afterTick and forChange tell
 * which controls to show, and save checks an entry and, when it passes, writes the flag at index 5
 * and the password at index 6 of a SystemList. save looks at the old password first, then at the
 * new pair; a refusal shows one message and leaves both lines alone. notifier.take also empties
 * the notifier, so a check sees the messages of its own step.
 */
#include "settings/PasswordSettings.h"

#include "settings/SystemList.h"
#include "support/FakeNotifier.h"
#include "support/FakeRows.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using PasswordSettings::Visible;

namespace {

const QString Saved = u"message: Parola Ayarlarınız Kaydedildi!!"_s;
const QString WrongOld = u"message: Girdiğiniz Eski Parola Yanlış!"_s;
const QString Mismatch = u"message: Girdiğiniz Yeni parolalar birbirini tutmuyor!Lütfen Kontrol edip yeniden deneyin!!"_s;

// Sets the two lines directly, so the password stays in plain form, as in an older file.
SystemList systemWith(const QString &flag, const QString &password)
{
    SystemList system;
    system.lines().set(SystemList::AskPasswordLine, flag);
    system.lines().set(SystemList::PasswordLine, password);
    return system;
}

TEST(PasswordSettings, WhatTheTickShows)
{
    struct Case
    {
        QString flag;
        bool ticked;
        Visible shown;
    };
    const Case cases[] = {
        {QString(), true, {.newFields = true}},     // a first password: typed twice at once
        {u"T"_s, true, {.changeButton = true}},     // set before: only through "Parolayı Değiştir"
        {u"F"_s, true, {.changeButton = true}},
        {QString(), false, {}},
        {u"T"_s, false, {}},
    };
    // The password line is empty in all five cases, so the flag alone decides: F brings up the
    // change button just as T does, and an empty flag means a first password.
    for (const Case &c : cases) {
        EXPECT_TRUE(PasswordSettings::afterTick(systemWith(c.flag, QString()), c.ticked) == c.shown)
            << c.flag.toStdString() << ' ' << c.ticked;
    }
    const Visible change = PasswordSettings::forChange();
    EXPECT_TRUE(change.oldField && change.newFields && change.changeButton);
}

TEST(PasswordSettings, FirstPassword)
{
    SystemList system = systemWith(QString(), QString());
    FakeNotifier notifier;

    // The first value says whether an old password has to match. The two new ones differ in the
    // last letter only, dotted i against dotless ı.
    EXPECT_FALSE(PasswordSettings::save(system, notifier, {false, QString(), u"gizli"_s, u"gizlı"_s}));
    EXPECT_EQ(notifier.take(), QStringList{Mismatch});
    EXPECT_EQ(system.lines().at(5), QString());
    EXPECT_EQ(system.lines().at(6), QString());

    EXPECT_TRUE(PasswordSettings::save(system, notifier, {false, QString(), u"Şifre1"_s, u"Şifre1"_s}));
    EXPECT_EQ(notifier.take(), QStringList{Saved});
    EXPECT_EQ(system.lines().at(5), u"T"_s);
    EXPECT_TRUE(system.lines().at(6).startsWith(u"$argon2id$"_s));
    EXPECT_TRUE(system.CheckPassword(u"Şifre1"_s));
    EXPECT_FALSE(system.CheckPassword(u"şifre1"_s));
}

TEST(PasswordSettings, ChangingAPassword)
{
    // A plain password from an older file, the option off.
    SystemList system = systemWith(u"F"_s, u"eski"_s);
    FakeNotifier notifier;

    // A wrong old password is refused before the new ones are looked at.
    EXPECT_FALSE(PasswordSettings::save(system, notifier, {true, u"Eski"_s, u"yeni"_s, u"başka"_s}));
    EXPECT_EQ(notifier.take(), QStringList{WrongOld});
    // The trailing space makes the pair differ, so entries are compared untrimmed.
    EXPECT_FALSE(PasswordSettings::save(system, notifier, {true, u"eski"_s, u"yeni"_s, u"yeni "_s}));
    EXPECT_EQ(notifier.take(), QStringList{Mismatch});
    EXPECT_EQ(system.lines().at(5), u"F"_s);
    EXPECT_EQ(system.lines().at(6), u"eski"_s);

    // Saving turns the option on as well: the flag goes from F to T.
    EXPECT_TRUE(PasswordSettings::save(system, notifier, {true, u"eski"_s, QString(), QString()}));
    EXPECT_EQ(notifier.take(), QStringList{Saved});
    EXPECT_EQ(system.lines().at(5), u"T"_s);
    EXPECT_TRUE(system.CheckPassword(QString())); // an empty password is a password too
    EXPECT_FALSE(system.CheckPassword(u"eski"_s));
}

TEST(PasswordSettings, APasswordTheStartWindowCannotTakeIsRefused)
{
    SystemList system = systemWith(QString(), QString());
    FakeNotifier notifier;
    const QString tooLong(PasswordSettings::MaxLength + 1, u'ş');
    EXPECT_FALSE(PasswordSettings::save(system, notifier, {false, QString(), tooLong, tooLong}));
    const QStringList shown = notifier.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(u"message: Parola en çok 21 karakter olabilir!"_s));
    EXPECT_EQ(system.lines().at(5), QString());
    EXPECT_EQ(system.lines().at(6), QString());

    // Exactly 21 letters still pass. Each ş takes two bytes in UTF-8, so the limit counts
    // characters and not the 42 bytes.
    const QString longest(PasswordSettings::MaxLength, u'ş');
    EXPECT_TRUE(PasswordSettings::save(system, notifier, {false, QString(), longest, longest}));
    EXPECT_TRUE(system.CheckPassword(longest));
}

} // namespace
