#include "pools/FolderChooserDialog.h"
#include "pools/SettingsDialog.h"
#include "support/ProgramFixture.h"

#include "windowkit/DialogSeams.h"

#include <QAccessible>
#include <QLabel>
#include <QCheckBox>
#include <QMenu>
#include <QTabWidget>
#include <QFileSystemModel>
#include <QTimer>
#include <QTreeView>

using namespace ProgramTesting;

namespace {

const QString Applied = u"message: Ayarlarınız Kaydedildi!"_s;
const QString FizikLabel = u"Fizik -I- 1.Dönem"_s;

class SettingsDialogTest : public ProgramTest
{
protected:
    void TearDown() override
    {
        DialogSeams::resetAnswers();
        DialogSeams::takeRequests();
        ProgramTest::TearDown();
    }

    SettingsDialog &dialog() { return main().windows().settingsDialog(); }
    FolderChooserDialog &chooser() { return *child<FolderChooserDialog>(&dialog(), u"TForm3"_s); }
    QLineEdit *edit(const QString &name) { return child<QLineEdit>(&dialog(), name); }
    QAbstractButton *button(const QString &name) { return child<QAbstractButton>(&dialog(), name); }
    QCheckBox *askPassword() { return child<QCheckBox>(&dialog(), u"CheckBox1"_s); }

    // Opens the dialog as "Seçenekler" prepares it, without blocking the test.
    void open()
    {
        dialog().prepare();
        showWindow(&dialog());
    }

    // "..." with the chooser answered: the folder shown in it, then "Tamam" or "İptal". The
    // folder shown counts once the folders on its way have come in from the file system
    // (in the background) and it is in view.
    void chooseFolder(const QString &hostFolder, bool ok = true)
    {
        QString shownAtOpening;
        if (!loadWatch)
            loadWatch = QObject::connect(chooser().findChild<QFileSystemModel *>(), &QFileSystemModel::directoryLoaded,
                                &dialog(), [this](const QString &path) { loaded.append(QDir::cleanPath(path)); });
        QTimer::singleShot(0, &dialog(), [&] {
            auto *list = child<QTreeView>(&chooser(), u"Dir1"_s);
            QStringList way;
            for (QDir folder(chooser().currentFolder()); way.isEmpty() || folder.cdUp();)
                way.append(QDir::cleanPath(folder.absolutePath()));
            const bool inView = QTest::qWaitFor([&] {
                return std::all_of(way.cbegin(), way.cend(), [&](const QString &f) { return loaded.contains(f); })
                    && list->viewport()->rect().contains(list->visualRect(list->currentIndex()));
            }, 5000);
            shownAtOpening = inView ? chooser().currentFolder() : u"<not in view>"_s;
            chooser().showFolder(hostFolder);
            child<QAbstractButton>(&chooser(), ok ? u"BitBtn1"_s : u"BitBtn2"_s)->click();
        });
        button(u"Button2"_s)->click();
        lastChooserOpening = shownAtOpening;
    }

    // A setup file of 101 lines: the sample pool's names and credits, no grades, the label.
    QStringList setupLines(const QString &label)
    {
        QStringList lines = samplePool();
        for (const Semester semester : {Semester::First, Semester::Second})
            for (const Column grade : {Column::Midterm, Column::Final})
                for (int row = 1; row <= RowCount; ++row)
                    lines[sheetLine(semester, grade, row)] = QString();
        lines.append(label);
        return lines;
    }

    // Chooses the setup file with O1 and presses "Yükle" once the timer enabled it.
    void installSetup(const QString &hostPath)
    {
        DialogSeams::setNextPath(hostPath);
        button(u"SpeedButton3"_s)->click();
        EXPECT_EQ(edit(u"Edit2"_s)->text(), hostPath);
        // The 100 ms timer enables "Yükle".
        for (int wait = 0; wait < 20 && !button(u"BitBtn3"_s)->isEnabled(); ++wait)
            QTest::qWait(50);
        EXPECT_TRUE(button(u"BitBtn3"_s)->isEnabled());
        button(u"BitBtn3"_s)->click();
    }

    QString hostFolder(const QString &programFolder)
    {
        const QString folder = drive.hostPath(programFolder);
        EXPECT_TRUE(QDir().mkpath(folder));
        return folder;
    }

    QString lastChooserOpening;
    QStringList loaded; // the folders the chooser's list has read, in order
    QMetaObject::Connection loadWatch;
};

TEST_F(SettingsDialogTest, SeceneklerOpensTheDialogAndApplyKeepsWhatTheWindowHolds)
{
    layDown(samplePool(), u"2"_s); // the program starts on semester II
    start();
    handOver();
    ASSERT_TRUE(semesterIIShown());
    field(Column::Midterm, 2)->setText(u"13"_s); // unsaved
    fillResults(u"sonuç"_s);
    takeShownBoxes();

    QAction *item = mainAction(MainCommand::Settings);
    EXPECT_EQ(item->text(), u"Seçenekler"_s);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    auto *menu = child<QMenu>(&main(), MainActions::name(MainCommand::SettingsMenu));
    EXPECT_EQ(menu->title(), u"&Ayarlar"_s);
    EXPECT_TRUE(menu->actions().contains(item));

    bool modal = false;
    QStringList opened;
    QTimer::singleShot(0, &main(), [&] {
        modal = dialog().isModal() && dialog().isVisible();
        opened = {dialog().windowTitle(), child<QTabWidget>(&dialog(), u"TabbedNotebook1"_s)->tabText(
                                              child<QTabWidget>(&dialog(), u"TabbedNotebook1"_s)->currentIndex()),
                  edit(u"Edit1"_s)->text(), edit(u"Edit4"_s)->text(), edit(u"Edit2"_s)->text()};
        EXPECT_FALSE(button(u"BitBtn3"_s)->isEnabled());
        EXPECT_FALSE(askPassword()->isChecked());
        button(u"BitBtn1"_s)->click(); // "Uygula" at once
    });
    item->trigger();

    EXPECT_TRUE(modal);
    // The fields show where the folder and the pool are on this computer.
    EXPECT_EQ(opened, (QStringList{u"Program Ayarları"_s, u"Ders Havuzu Yükleme"_s,
                                   placeOnThisComputer(u"C:/Belgelerim"_s), placeOnThisComputer(DefaultPool),
                                   QString()}));
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(takeShownBoxes(), QStringList{Applied});
    // The pool in use was kept: the unsaved grade, the semester on show and the results stay.
    EXPECT_TRUE(semesterIIShown());
    QStringList typed = semesterLines(samplePool(), Semester::Second);
    typed[11] = u"13"_s;
    EXPECT_EQ(shownFields(), typed);
    EXPECT_EQ(results(), QStringList(RowCount, u"sonuç"_s));
    EXPECT_TRUE(sameBytes(bytes(SettingsPath), fileBytes(settingsLines(DefaultPool, u"2"_s))));
    EXPECT_EQ(state().system.lines().at(5), u"F"_s);
    EXPECT_EQ(sheetLines(), samplePool());
}

TEST_F(SettingsDialogTest, AnInstalledSetupFileInTheChosenFolderIsAppliedAsThePoolInUse)
{
    layDown(samplePool());
    start();
    handOver();
    const QString folder = hostFolder(u"C:/Dersler"_s);
    const QString setupFile = hostFolder(u"C:/İndirilenler"_s) + u"/fizik.klm"_s;
    putLines(setupFile, setupLines(FizikLabel));
    takeShownBoxes();

    open();
    chooseFolder(folder);
    EXPECT_EQ(lastChooserOpening, hostFolder(u"C:/Belgelerim"_s)) << "the chooser opens at the working folder";
    EXPECT_EQ(edit(u"Edit1"_s)->text(), placeOnThisComputer(folder));
    EXPECT_EQ(state().settings.workingFolder(), u"C:/Belgelerim"_s) << "not applied before Uygula";

    installSetup(setupFile);
    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Ders Havuzunuz Fizik -I- 1.Dönem şeklinde kaydedildi"_s});
    const QString installed = folder + u"\\Fizik -I- 1.Dönem.ntk"_s;
    EXPECT_EQ(edit(u"Edit4"_s)->text(), placeOnThisComputer(installed));
    EXPECT_EQ(edit(u"Edit2"_s)->text(), QString());
    EXPECT_EQ(edit(u"Edit3"_s)->text(), FizikLabel);
    QStringList pool = setupLines(FizikLabel);
    pool[100] = QString();
    EXPECT_TRUE(sameBytes(bytes(folder + u"/Fizik -I- 1.Dönem.ntk"_s), fileBytes(pool)));
    QTest::qWait(250);
    EXPECT_FALSE(button(u"BitBtn3"_s)->isEnabled()) << "stays disabled until another file is chosen";

    // The pool dialog starts in the folder chosen but not applied; "İptal" keeps the field.
    DialogSeams::setNextPath(QString());
    button(u"SpeedButton2"_s)->click();
    EXPECT_EQ(edit(u"Edit4"_s)->text(), placeOnThisComputer(installed));
    EXPECT_EQ(DialogSeams::takeRequests(),
              (QStringList{u"Ders Havuzu Setup Dosyasını Seçiniz | Kurulum Dosyaları(*.klm) | "_s,
                           u" | Ders Havuzu Dosyalrı (*.ntk) | "_s + folder}));

    button(u"BitBtn1"_s)->click();
    EXPECT_EQ(takeShownBoxes(), QStringList{Applied});
    EXPECT_EQ(state().settings.lines().lines().mid(0, 3), (QStringList{folder, installed, u"1"_s}));
    EXPECT_TRUE(sameBytes(bytes(SettingsPath), fileBytes(settingsLines(installed, u"1"_s, folder))));
    EXPECT_EQ(state().currentPoolPath, installed);
    EXPECT_EQ(state().workingFolderMirror, folder);
    EXPECT_EQ(shownFields(), semesterLines(pool, Semester::First)); // names and credits, no grades

    // The chooser opens again on the folder it showed last.
    open();
    chooseFolder(drive.hostPath(u"C:/"_s), false);
    EXPECT_EQ(lastChooserOpening, folder);
    EXPECT_EQ(edit(u"Edit1"_s)->text(), placeOnThisComputer(folder)) << "İptal leaves the field";
}

TEST_F(SettingsDialogTest, CancelAfterInstallKeepsTheFileAndTheSettings)
{
    layDown(samplePool());
    start();
    handOver();
    const QString setupFile = drive.hostPath(u"C:/fizik.klm"_s);
    putLines(setupFile, setupLines(FizikLabel));
    const QByteArray settingsBefore = bytes(SettingsPath);
    takeShownBoxes();

    open();
    installSetup(setupFile);
    takeShownBoxes();
    button(u"BitBtn2"_s)->click();

    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(exists(u"C:/Belgelerim/Fizik -I- 1.Dönem.ntk"_s));
    EXPECT_TRUE(sameBytes(bytes(SettingsPath), settingsBefore));
    EXPECT_EQ(state().settings.poolPath(), DefaultPool);
    EXPECT_EQ(state().currentPoolPath, DefaultPool);
    EXPECT_EQ(shownFields(), semesterLines(samplePool(), Semester::First));
    EXPECT_EQ(takeShownBoxes(), QStringList());

    // The next opening starts from the settings again.
    open();
    EXPECT_EQ(edit(u"Edit4"_s)->text(), placeOnThisComputer(DefaultPool));
    EXPECT_EQ(edit(u"Edit2"_s)->text(), QString());
}

// A pool that cannot be read is named nowhere: the settings, the pool in use and its name
// on the main window stay those of the pool whose lines are shown.
// The folder list tells a screen reader of the folders' names and nothing else: a column
// it is told of but that is not shown sends it to cells that are not there, and it stays
// silent as the arrows move from folder to folder.
TEST_F(SettingsDialogTest, TheFolderListTellsAScreenReaderEachFolderByItsNameAlone)
{
    layDown(samplePool());
    start();
    handOver();
    const QString folder = hostFolder(u"C:/Dersler"_s);
    for (const QString &name : {u"Bahar"_s, u"Güz"_s})
        ASSERT_TRUE(QDir(folder).mkdir(name));
    open();
    chooser().showFolder(folder);
    WindowDriver::showWindow(&chooser());
    auto *list = child<QTreeView>(&chooser(), u"Dir1"_s);
    const QModelIndex opened = list->currentIndex();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(opened) == 2; }, 5000));

    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(node, nullptr);
    QAccessibleTableInterface *table = node->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 1);
    QStringList told;
    for (int row = 0; row < table->rowCount(); ++row)
        told.append(table->cellAt(row, 0)->text(QAccessible::Name));
    QStringList shown;
    for (QModelIndex index = list->model()->index(0, 0, list->rootIndex()); index.isValid();
         index = list->indexBelow(index))
        shown.append(index.data().toString());
    EXPECT_EQ(told, shown);
    EXPECT_TRUE(shown.contains(u"Güz"_s));
    chooser().hide();
}

TEST_F(SettingsDialogTest, ApplyWithAMissingPoolChangesNothing)
{
    layDown(samplePool(), u"2"_s);
    start();
    handOver();
    remove(DefaultPool);
    field(Column::Name, 1)->setText(u"yazılan"_s);
    const QStringList shownBefore = shownFields();
    takeShownBoxes();

    open();
    const QString folder = hostFolder(u"C:/Dersler"_s);
    chooseFolder(folder);
    askPassword()->setChecked(true);
    const QString missing = u"C:/Belgelerim/Yok.ntk"_s;
    edit(u"Edit4"_s)->setText(missing); // another pool than the one in use, not there
    button(u"BitBtn1"_s)->click();

    EXPECT_EQ(takeShownBoxes(), QStringList{u"error: Cannot open file C:/Belgelerim/Yok.ntk"_s});
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(sameBytes(bytes(SettingsPath), fileBytes(settingsLines(DefaultPool, u"2"_s))));
    EXPECT_EQ(state().workingFolderMirror, u"C:/Belgelerim"_s);
    EXPECT_EQ(state().currentPoolPath, DefaultPool);
    EXPECT_EQ(WindowDriver::child<QLabel>(&main(), u"PoolNameLabel"_s)->text(), u"Ders Havuzu: Özel"_s);
    EXPECT_EQ(sheetLines(), samplePool());
    EXPECT_TRUE(semesterIIShown());
    EXPECT_EQ(shownFields(), shownBefore);
    EXPECT_EQ(state().system.lines().at(5), QString());
}

TEST_F(SettingsDialogTest, AHostileSetupLabelWritesNothing)
{
    layDown(samplePool());
    start();
    handOver();
    const QString setupFile = drive.hostPath(u"C:/kötü.klm"_s);
    putLines(setupFile, setupLines(u"..\\..\\x"_s));
    const QString folder = hostFolder(u"C:/Belgelerim/a/b"_s);
    const QMap<QString, QByteArray> before = driveContents();
    takeShownBoxes();

    open();
    chooseFolder(folder);
    installSetup(setupFile);

    const QStringList shown = takeShownBoxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(u"error: \"..\\..\\x\" Sınıf-Dönem adı dosya adı olarak kullanılamaz!"_s))
        << shown.first().toStdString();
    EXPECT_EQ(driveContents(), before);
    EXPECT_EQ(edit(u"Edit2"_s)->text(), setupFile) << "the fields stay as they were";
    EXPECT_EQ(edit(u"Edit4"_s)->text(), placeOnThisComputer(DefaultPool));

    // A file that is gone by now is reported in the dialog's own words.
    remove(u"C:/kötü.klm"_s);
    button(u"BitBtn3"_s)->click();
    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Seçtiğiniz Dosya Bulunamıyor...."_s});
}

// --- the password tab --------------------------------------------------------------------

class PasswordTabTest : public SettingsDialogTest
{
protected:
    // Which of "Parolayı Değiştir", "Eski Parola", "Yeni Parola", "Yeni Parola Tekrar" and
    // "Tamam" are shown (the tab in front).
    QString shownControls()
    {
        child<QTabWidget>(&dialog(), u"TabbedNotebook1"_s)->setCurrentIndex(2);
        QString shown;
        for (const QString &name : {u"SpeedButton1"_s, u"LabeledEdit3"_s, u"LabeledEdit1"_s,
                                    u"LabeledEdit2"_s, u"BitBtn4"_s})
            shown += child<QWidget>(&dialog(), name)->isVisible() ? u'1' : u'0';
        return shown;
    }
    void typePasswords(const QString &old, const QString &fresh, const QString &repeated)
    {
        if (!old.isNull())
            typeOver(edit(u"LabeledEdit3"_s), old);
        typeOver(edit(u"LabeledEdit1"_s), fresh);
        typeOver(edit(u"LabeledEdit2"_s), repeated);
    }
    void startWithSystem(const QString &flag, const QString &password)
    {
        layDown(samplePool());
        put(SystemPath, legacySystemFile(systemLines(flag, password)));
        start();
        handOver();
        if (flag == u"T"_s) { // the start-up password lets the student in
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->objectName() == u"Tsifre1"_s) {
                    child<QLineEdit>(window, u"Edit32"_s)->setText(password);
                    child<QAbstractButton>(window, u"BitBtn1"_s)->click();
                }
            }
        }
        ASSERT_TRUE(main().isEnabled());
        takeShownBoxes();
    }
    static inline const QString Mismatch =
        u"message: Girdiğiniz Yeni parolalar birbirini tutmuyor!Lütfen Kontrol edip yeniden deneyin!!"_s;
    static inline const QString Saved = u"message: Parola Ayarlarınız Kaydedildi!!"_s;
};

TEST_F(PasswordTabTest, AFirstPasswordIsTypedTwiceAndStaysAfterIptal)
{
    startWithSystem(QString(), QString());
    open();
    EXPECT_FALSE(askPassword()->isChecked());
    EXPECT_EQ(shownControls(), u"00000"_s);

    askPassword()->click();
    EXPECT_EQ(shownControls(), u"00111"_s) << "a first password needs no old one";
    typePasswords(QString(), u"gizli"_s, u"gizlı"_s);
    EXPECT_EQ(edit(u"LabeledEdit1"_s)->displayText(), u"*****"_s);
    button(u"BitBtn4"_s)->click();
    EXPECT_EQ(takeShownBoxes(), QStringList{Mismatch});
    EXPECT_EQ(edit(u"LabeledEdit2"_s)->text(), u"gizlı"_s) << "the fields keep their text";

    typeOver(edit(u"LabeledEdit2"_s), u"gizli"_s);
    button(u"BitBtn4"_s)->click();
    EXPECT_EQ(takeShownBoxes(), QStringList{Saved});
    EXPECT_EQ(shownControls(), u"10000"_s);
    EXPECT_EQ(edit(u"LabeledEdit1"_s)->text(), QString());
    EXPECT_EQ(state().system.lines().at(5), u"T"_s);

    // "İptal" does not undo the password saved with "Tamam"; the next start asks it.
    button(u"BitBtn2"_s)->click();
    EXPECT_TRUE(state().system.CheckPassword(u"gizli"_s));
    EXPECT_EQ(state().system.lines().at(5), u"T"_s);
    open();
    EXPECT_TRUE(askPassword()->isChecked());
    EXPECT_EQ(shownControls(), u"10000"_s);
}

TEST_F(PasswordTabTest, ChangingNeedsTheOldPassword)
{
    startWithSystem(u"T"_s, u"eski"_s);
    open();
    EXPECT_TRUE(askPassword()->isChecked());
    EXPECT_EQ(shownControls(), u"10000"_s);

    button(u"SpeedButton1"_s)->click();
    EXPECT_EQ(shownControls(), u"11111"_s);
    typePasswords(u"ESKI"_s, u"yeni"_s, u"yeni"_s);
    button(u"BitBtn4"_s)->click();
    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Girdiğiniz Eski Parola Yanlış!"_s});
    EXPECT_EQ(edit(u"LabeledEdit3"_s)->text(), u"ESKI"_s);
    EXPECT_TRUE(state().system.CheckPassword(u"eski"_s));

    typePasswords(u"eski"_s, u"yeni"_s, u"yeni"_s);
    button(u"BitBtn4"_s)->click();
    EXPECT_EQ(takeShownBoxes(), QStringList{Saved});
    EXPECT_TRUE(state().system.CheckPassword(u"yeni"_s));
    EXPECT_FALSE(state().system.CheckPassword(u"eski"_s));

    // A password longer than the start-up window takes is refused.
    button(u"SpeedButton1"_s)->click();
    const QString tooLong(22, u'a');
    typePasswords(u"yeni"_s, tooLong, tooLong);
    button(u"BitBtn4"_s)->click();
    const QStringList shown = takeShownBoxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(u"message: Parola en çok 21 karakter olabilir!"_s));
    EXPECT_TRUE(state().system.CheckPassword(u"yeni"_s));

    // Closing empties and hides the fields.
    button(u"BitBtn2"_s)->click();
    open();
    EXPECT_EQ(shownControls(), u"10000"_s);
    EXPECT_EQ(edit(u"LabeledEdit3"_s)->text(), QString());
}

TEST_F(PasswordTabTest, SwitchedOffAndOnAgainTheOldPasswordIsAsked)
{
    startWithSystem(u"T"_s, u"eski"_s);
    open();
    askPassword()->click();
    EXPECT_EQ(shownControls(), u"00000"_s);
    button(u"BitBtn1"_s)->click();
    EXPECT_EQ(takeShownBoxes(), QStringList{Applied});
    EXPECT_EQ(state().system.lines().at(5), u"F"_s);
    EXPECT_TRUE(state().system.CheckPassword(u"eski"_s)) << "the password stays";

    open();
    EXPECT_FALSE(askPassword()->isChecked());
    EXPECT_EQ(shownControls(), u"00000"_s);
    askPassword()->click();
    EXPECT_EQ(shownControls(), u"10000"_s) << "set before: the old password is asked";
    button(u"SpeedButton1"_s)->click();
    EXPECT_EQ(shownControls(), u"11111"_s);
}

// What Qt's accessible interface tells of a password field, all that Windows' UI Automation
// reads (its value, its text, that it is a password), holds no character of it.
TEST_F(PasswordTabTest, AScreenReaderIsToldNoCharacterOfAPassword)
{
    startWithSystem(u"T"_s, u"eski"_s);
    open();
    button(u"SpeedButton1"_s)->click();
    typePasswords(u"eski"_s, u"gizli"_s, u"gizli"_s);
    for (const QString &name : {u"LabeledEdit3"_s, u"LabeledEdit1"_s, u"LabeledEdit2"_s}) {
        SCOPED_TRACE(name.toStdString());
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(edit(name));
        ASSERT_TRUE(field && field->textInterface());
        EXPECT_TRUE(field->state().passwordEdit);
        QAccessibleTextInterface *text = field->textInterface();
        EXPECT_EQ(text->characterCount(), edit(name)->text().size());
        for (const QString &told : {field->text(QAccessible::Value), text->text(0, text->characterCount())}) {
            for (const QChar typed : edit(name)->text())
                EXPECT_FALSE(told.contains(typed)) << told.toStdString();
        }
    }
}

// Enter in a password field presses the tab's own "Tamam", never "Uygula" (which closed the
// dialog and dropped the new password): for a first password and for a change, from each
// field. Elsewhere Enter still presses "Uygula".
TEST_F(PasswordTabTest, EnterInAPasswordFieldSavesThePassword)
{
    const struct
    {
        QString flag, oldPassword, field;
    } cases[] = {
        {QString(), QString(), u"LabeledEdit1"_s},
        {QString(), QString(), u"LabeledEdit2"_s},
        {u"T"_s, u"eski"_s, u"LabeledEdit3"_s},
        {u"T"_s, u"eski"_s, u"LabeledEdit1"_s},
        {u"T"_s, u"eski"_s, u"LabeledEdit2"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString(c.flag + u" "_s + c.field).toStdString());
        startWithSystem(c.flag, c.oldPassword);
        open();
        if (c.flag.isEmpty())
            askPassword()->click();
        else
            button(u"SpeedButton1"_s)->click();
        EXPECT_EQ(shownControls(), c.flag.isEmpty() ? u"00111"_s : u"11111"_s);
        typePasswords(c.oldPassword, u"yeni parola"_s, u"yeni parola"_s);
        edit(c.field)->setFocus();
        QTest::keyClick(edit(c.field), Qt::Key_Return);
        EXPECT_EQ(takeShownBoxes(), QStringList{Saved});
        EXPECT_TRUE(dialog().isVisible());
        EXPECT_EQ(shownControls(), u"10000"_s);
        EXPECT_TRUE(state().system.CheckPassword(u"yeni parola"_s));
        EXPECT_EQ(state().system.lines().at(5), u"T"_s);

        // Back in another field, Enter applies the settings and closes the dialog.
        edit(u"Edit1"_s)->setFocus();
        QTest::keyClick(edit(u"Edit1"_s), Qt::Key_Return);
        EXPECT_EQ(takeShownBoxes(), QStringList{Applied});
        EXPECT_FALSE(dialog().isVisible());
        program.reset();
    }
}

} // namespace
