#include "grading/TargetAverageWindow.h"
#include "support/WindowDriver.h"
#include "support/WindowShots.h"

#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;
using namespace WindowDriver;

namespace {

const QString TargetTooLow = u"message: Ortalama 50 den küçük olamaz"_s;
const QString FinalCapped = u"message: Finalden max 100 alabilirsiniz!"_s;
const QString TooLarge = u"message: Değer 100 den büyük olamaz"_s;

class TargetAverageWindowTest : public ::testing::Test
{
protected:
    TargetAverageWindowTest() { MessageBoxes::takeShown(); }

    QLineEdit *edit(const QString &name) { return child<QLineEdit>(&window, name); }
    void press(const QString &name) { child<QAbstractButton>(&window, name)->click(); }

    RecordedMessages recorded;
    WindowShots::ProgramFont font;
    TargetAverageWindow window{nullptr};
};

TEST_F(TargetAverageWindowTest, WorkedValues)
{
    const struct
    {
        QString midterm, target, computed, needed, targetAfter;
        QStringList boxes;
    } cases[] = {
        {u"45"_s, u"50"_s, u"54"_s, u"54"_s, u"50"_s, {}},
        {u"70"_s, u"85"_s, u"96"_s, u"96"_s, u"85"_s, {}},
        {u"0"_s, u"50"_s, u"84"_s, u"84"_s, u"50"_s, {}},
        {u"100"_s, u"50"_s, u"18"_s, u"50"_s, u"50"_s, {}},
        {u"100"_s, u"100"_s, u"101"_s, u"100"_s, u"100"_s, {FinalCapped}},
        {u"60"_s, u"40"_s, u"44"_s, u"50"_s, u"50"_s, {TargetTooLow}},
        {u"45"_s, u"49,5"_s, u"54"_s, u"54"_s, u"49,5"_s, {}},  // rounds to 50
        {u"45"_s, u"48,5"_s, u"54"_s, u"54"_s, u"50"_s, {TargetTooLow}},
        {u"63,5"_s, u"70"_s, u"74"_s, u"74"_s, u"70"_s, {}},     // M = 64, S = 26
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString(c.midterm + u" / "_s + c.target).toStdString());
        typeOver(edit(u"Edit11"_s), c.midterm);
        typeOver(edit(u"Edit1"_s), c.target);
        ASSERT_TRUE(takeShownBoxes().isEmpty());
        press(u"SpeedButton1"_s);
        EXPECT_EQ(edit(u"Edit3"_s)->text(), c.computed);
        EXPECT_EQ(edit(u"Edit2"_s)->text(), c.needed);
        EXPECT_EQ(edit(u"Edit1"_s)->text(), c.targetAfter);
        EXPECT_EQ(takeShownBoxes(), c.boxes);
        // Again: the same outputs, and no lower-bound message the second time.
        press(u"SpeedButton1"_s);
        EXPECT_EQ(edit(u"Edit2"_s)->text(), c.needed);
        EXPECT_EQ(takeShownBoxes().contains(TargetTooLow), false);
    }
    EXPECT_EQ(edit(u"kirk"_s)->text(), u"26"_s);
    EXPECT_TRUE(edit(u"kirk"_s)->isHidden());
    WindowShots::save(&window, u"TForm8"_s);
}

// Each input refuses a value over 100 as it is typed; any characters may be typed, four
// at most, a point is the decimal comma, and a text that is no number (yet) stays without
// an error box while it is typed ("Hesapla" reports it).
TEST_F(TargetAverageWindowTest, RangeRuleAndTyping)
{
    for (const QString &name : {u"Edit11"_s, u"Edit1"_s}) {
        SCOPED_TRACE(name.toStdString());
        QLineEdit *input = edit(name);
        typeOver(input, u"101"_s);
        EXPECT_EQ(takeShownBoxes(), QStringList{TooLarge});
        EXPECT_EQ(input->text(), QString());
        typeOver(input, u"99,55"_s); // four characters at most
        EXPECT_EQ(input->text(), u"99,5"_s);
        EXPECT_TRUE(takeShownBoxes().isEmpty());
        typeOver(input, u"62.5"_s);
        EXPECT_EQ(input->text(), u"62,5"_s);
        EXPECT_TRUE(takeShownBoxes().isEmpty());
        for (const QString &typed : {u"62."_s, u"x"_s, u","_s}) {
            typeOver(input, typed);
            EXPECT_EQ(input->text(), QString(typed).replace(u'.', u','));
            EXPECT_TRUE(takeShownBoxes().isEmpty()) << typed.toStdString();
        }
        EXPECT_EQ(MessageBoxes::takeBeeps(), 0);
    }
}

// A point typed in either input computes as the comma does, from the keypad too.
TEST_F(TargetAverageWindowTest, APointTypedComputesAsTheComma)
{
    QStringList results;
    for (const QString &midterm : {u"62,5"_s, u"62.5"_s}) {
        typeOver(edit(u"Edit1"_s), u"72.5"_s);
        typeOver(edit(u"Edit11"_s), midterm);
        press(u"SpeedButton1"_s);
        results.append(edit(u"Edit3"_s)->text() + u" "_s + edit(u"Edit2"_s)->text());
    }
    typeOver(edit(u"Edit11"_s), u"62"_s);
    QTest::keyClick(edit(u"Edit11"_s), Qt::Key_Period, Qt::KeypadModifier);
    type(edit(u"Edit11"_s), u"5"_s);
    EXPECT_EQ(edit(u"Edit11"_s)->text(), u"62,5"_s);
    EXPECT_TRUE(takeShownBoxes().isEmpty());
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], u"79 79"_s); // 62,5 × 40 % = 25; (72 - 25) / 0,6 = 78,33 → 79
}

// A midterm that is no number stops "Hesapla" after the target was raised to 50.
TEST_F(TargetAverageWindowTest, ConversionErrorKeepsWhatWasSet)
{
    typeOver(edit(u"Edit1"_s), u"30"_s);
    typeOver(edit(u"Edit11"_s), u"a"_s);
    takeShownBoxes();
    press(u"SpeedButton1"_s);
    const QStringList boxes = takeShownBoxes();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0], TargetTooLow);
    EXPECT_TRUE(boxes[1].startsWith(u"error: "_s));
    EXPECT_EQ(edit(u"Edit1"_s)->text(), u"50"_s);
    EXPECT_EQ(edit(u"Edit2"_s)->text(), QString());
}

// Each message shows at its moment, seen in the real message box: the low target's before
// any field is filled in (the target still as typed, the results as before), the capped
// final's once both results are shown.
TEST_F(TargetAverageWindowTest, MessagesShowBeforeOrAfterTheResultsAreFilled)
{
    const struct
    {
        QString midterm, target;
        QString message;
        QStringList fieldsAtMessage; // target, computed value, needed final
    } cases[] = {
        {u"60"_s, u"40"_s, u"Ortalama 50 den küçük olamaz"_s, {u"40"_s, u"7"_s, u"8"_s}},
        {u"100"_s, u"100"_s, u"Finalden max 100 alabilirsiniz!"_s, {u"100"_s, u"101"_s, u"100"_s}},
    };
    MessageBoxes::setRecording(false); // real boxes, to look at the window while one shows
    showWindow(&window);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        typeOver(edit(u"Edit11"_s), c.midterm);
        typeOver(edit(u"Edit1"_s), c.target);
        edit(u"Edit3"_s)->setText(u"7"_s); // what an earlier computation left
        edit(u"Edit2"_s)->setText(u"8"_s);
        QString shownText;
        QStringList fieldsAtMessage;
        const auto box = onModal(u"MessageBox"_s, [&](QDialog *dialog) {
            shownText = static_cast<QMessageBox *>(dialog)->text();
            for (const QString &name : {u"Edit1"_s, u"Edit3"_s, u"Edit2"_s})
                fieldsAtMessage.append(edit(name)->text());
        });
        press(u"SpeedButton1"_s);
        EXPECT_TRUE(box->shown);
        EXPECT_EQ(shownText, c.message);
        EXPECT_EQ(fieldsAtMessage, c.fieldsAtMessage);
    }
}

// "Çıkış" empties the fields and closes; the close box keeps them.
TEST_F(TargetAverageWindowTest, LeavingEmptiesTheFieldsClosingKeepsThem)
{
    EXPECT_EQ(window.windowTitle(), u"Özel Hesaplama"_s);
    EXPECT_EQ(window.size(), QSize(144, 226));
    auto fill = [this] {
        typeOver(edit(u"Edit11"_s), u"45"_s);
        typeOver(edit(u"Edit1"_s), u"50"_s);
        press(u"SpeedButton1"_s);
    };
    const auto kept = onModal(u"TForm8"_s, [&](QDialog *dialog) {
        fill();
        dialog->close(); // the close box
    });
    window.exec();
    EXPECT_TRUE(kept->shown);
    EXPECT_EQ(edit(u"Edit2"_s)->text(), u"54"_s); // closed with the close box: kept

    const auto left = onModal(u"TForm8"_s, [&](QDialog *) { press(u"SpeedButton2"_s); });
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_TRUE(left->shown);
    for (const QString &name : {u"Edit11"_s, u"Edit1"_s, u"Edit3"_s, u"Edit2"_s})
        EXPECT_EQ(edit(name)->text(), QString()) << name.toStdString();
    EXPECT_EQ(edit(u"kirk"_s)->text(), u"18"_s);
}

} // namespace
