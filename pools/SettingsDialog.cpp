/*
 * Shows the working folder, the pool and the password choices in one fixed dialog and passes them
 * to SettingsCommands and PasswordSettings. prepare fills the controls from the shared state
 * before each exec, and done clears what must not last until the next opening. The folder and pool
 * fields show a place on this computer while m_folderValue and m_poolValue keep the program's own
 * name for it; valueOf turns the one back into the other. Choosing or installing a pool only fills
 * the pool field, and "Uygula" makes it the pool in use. A new password has its own button and
 * does not wait for "Uygula".
 */
#include "pools/SettingsDialog.h"

#include "base/DriveC.h"
#include "base/Errors.h"
#include "pools/FolderChooserDialog.h"
#include "pools/PoolState.h"
#include "pools/SettingsCommands.h"
#include "settings/PasswordSettings.h"
#include "windowkit/DialogSeams.h"
#include "windowkit/LabelFit.h"
#include "windowkit/LineFieldValidator.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/WindowKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;
using namespace WindowKit;

const QString SettingsDialog::SetupFilter = u"Kurulum Dosyaları(*.klm)|*.klm"_s;
const QString SettingsDialog::SetupTitle = u"Ders Havuzu Setup Dosyasını Seçiniz"_s;
const QString SettingsDialog::PoolFilter = u"Ders Havuzu Dosyalrı (*.ntk)|*.ntk"_s;

namespace {

// A field that only a chooser fills, under its red caption (captionName) of 300 pixels.
QLineEdit *chosenField(QWidget *parent, const QString &captionName, const QString &caption, const QString &name,
                       QPoint at, int width, bool bold = false)
{
    // The field starts 18 pixels below the caption's top, and the browse buttons are placed to
    // match. With at = (6, 48) and width 277 the field begins at y 66 and ends at x 283, so the
    // button at (289, 66) stands level with it after a gap of 6.
    const LabelledEdit made =
        labelledEdit(parent, name, caption, {at.x(), at.y(), 300, 16}, {at.x(), at.y() + 18, width, 22});
    made.label->setObjectName(captionName);
    made.label->setStyleSheet(bold ? u"color: red; font-weight: bold;"_s : u"color: red;"_s);
    made.edit->setReadOnly(true);
    return made.edit;
}

// What a field stands for: the program's name of the place it shows, or whatever else was
// put into it.
QString valueOf(const QLineEdit *field, const QString &shownValue)
{
    // Gives back the stored name while the field still shows that name's place. This matters in
    // apply: SettingsCommands compares the pool with currentPoolPath as plain text, so another
    // spelling of the same pool would count as a different one, and reading it again would drop
    // unsaved edits.
    return field->text() == placeOnThisComputer(shownValue) ? shownValue : field->text();
}

QToolButton *browseButton(QWidget *parent, const QString &name, const QString &text, int x, int y)
{
    // A tool button takes no part in the dialog's default button handling, so it needs no
    // setAutoDefault(false) to leave Enter to "Uygula".
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setGeometry(x, y, 40, 22);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

SettingsDialog::SettingsDialog(PoolState &state, ShownRows &rows, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state), m_rows(rows), m_commands(this)
{
    // CustomizeWindowHint in the base call turns off the usual title bar extras, and only the
    // title is asked for again. The dialog is left through its buttons or Escape.
    fixedWindow(this, u"TForm2"_s, u"Program Ayarları"_s, {357, 299});

    m_folder =
        chosenField(this, u"Label1"_s, u"Yüklemelerin Yapılacağı Klasör :"_s, u"Edit1"_s, {8, 6}, 298, true);
    auto *chooseFolderButton = new QPushButton(u"..."_s, this);
    chooseFolderButton->setObjectName(u"Button2"_s);
    chooseFolderButton->setGeometry(312, 23, 37, 24);
    // A push button in a dialog is auto-default from the start and would take Enter over from
    // "Uygula" while it has the focus.
    chooseFolderButton->setAutoDefault(false);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"TabbedNotebook1"_s);
    m_tabs->setGeometry(8, 54, 341, 200);
    m_tabs->setUsesScrollButtons(false);
    // The pages are built before the focus handler below is connected, because that handler
    // compares against the password fields and uses m_savePassword, which buildPasswordTab
    // creates. The install page comes first, at the index 0 that prepare returns to.
    m_tabs->addTab(buildInstallTab(), u"Ders Havuzu Yükleme"_s);
    m_tabs->addTab(buildPoolTab(), u"Kullanılan Ders Havuzu"_s);
    m_tabs->addTab(buildPasswordTab(), u"Parola Korumalı"_s);
    // The three captions side by side in the dialog's fixed width.
    fitTabCaptions(m_tabs->tabBar(), u"4px 5px"_s, m_tabs->width(), 10);

    // Enter in any field but a password field presses "Uygula".
    QPushButton *applyButton =
        pictureButton(this, u"BitBtn1"_s, QStyle::SP_DialogApplyButton, u"Uygula"_s, {76, 263, 98, 28});
    applyButton->setDefault(true);
    QPushButton *cancel =
        pictureButton(this, u"BitBtn2"_s, QStyle::SP_DialogCancelButton, u"İptal"_s, {184, 263, 98, 28});
    cancel->setAutoDefault(false);

    m_folderChooser = new FolderChooserDialog(this);

    // Checks every 100 ms whether "Yükle" may be pressed, for the whole run.
    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer1"_s);
    m_timer->setInterval(100);
    m_timer->start();

    // A password is saved with its own "Tamam": while a password field has the focus, Enter
    // presses that one instead of "Uygula", which would close the dialog without it.
    // Only a focus that lands in this dialog counts (not one moving to another window, nor
    // the focus leaving as the dialog is taken down).
    connect(qApp, &QApplication::focusChanged, this, [this, applyButton](QWidget *, QWidget *now) {
        // The new focus is null when no widget of the program has it; the default button then
        // stays as it was.
        if (!now || now->window() != this)
            return;
        // A dialog has one default button: setting it on one takes it from the other, so this
        // single call both hands Enter to "Tamam" and gives it back to "Uygula".
        const bool passwordField = now == m_oldPassword || now == m_newPassword || now == m_repeated;
        (passwordField ? m_savePassword : applyButton)->setDefault(true);
    });

    connect(chooseFolderButton, &QPushButton::clicked, this, &SettingsDialog::chooseFolder);
    connect(m_timer, &QTimer::timeout, this, &SettingsDialog::updateInstallButton);
    connect(applyButton, &QPushButton::clicked, this, &SettingsDialog::apply);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The choosers' buttons show only dots and dashes.
    ScreenReader::nameControls(this, {{u"TabbedNotebook1"_s, u"Ayar sayfaları"_s},
                                      {u"Button2"_s, u"Klasörü Seçin"_s},
                                      {u"SpeedButton3"_s, u"Kurulum Dosyasını Seçin"_s},
                                      {u"SpeedButton2"_s, u"Ders Havuzunu Seçin"_s}});
}

QWidget *SettingsDialog::buildInstallTab()
{
    // Made without a parent: addTab puts the page into the tab widget, which owns it from then on.
    // The other two pages work the same way.
    auto *tab = new QWidget;
    auto *explanation = new QLabel(
        u"Bu bölümde derslerin yüklü olduğu ders havuzu dosyalarını yükleyerek kullanabilirsiniz"_s, tab);
    explanation->setObjectName(u"Label5"_s);
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignCenter);
    explanation->setAutoFillBackground(true);
    explanation->setStyleSheet(u"color: blue; background-color: silver;"_s);
    explanation->setGeometry(6, 6, 323, 36);

    m_setupFile =
        chosenField(tab, u"Label2"_s, u"Yüklenecek Ders Havuzu Dosyasını Seçin"_s, u"Edit2"_s, {6, 48}, 277);
    QToolButton *choose = browseButton(tab, u"SpeedButton3"_s, u"----"_s, 289, 66);

    auto *note = new QLabel(u"Yüklenilen Dosya Kullanılacak Ders Havuzu Olarak ayarlanır.Uygula "
                            "Tuşuna basmazsanız ayarlanmaz!"_s, tab);
    note->setObjectName(u"Label4"_s);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    note->setGeometry(6, 94, 323, 34);

    m_install = pictureButton(tab, u"BitBtn3"_s, QStyle::SP_ArrowDown, u"Yükle"_s, {118, 134, 98, 28});
    m_install->setAutoDefault(false);
    m_install->setEnabled(false);

    // The label of the setup file being installed.
    m_setupLabel = hiddenField(tab, u"Edit3"_s);

    connect(choose, &QToolButton::clicked, this, &SettingsDialog::chooseSetupFile);
    connect(m_install, &QPushButton::clicked, this, &SettingsDialog::install);
    return tab;
}

QWidget *SettingsDialog::buildPoolTab()
{
    auto *tab = new QWidget;
    m_pool = chosenField(tab, u"Label3"_s, u"Kullanılacak Ders Havuzu Seçin"_s, u"Edit4"_s, {6, 12}, 277);
    QToolButton *choose = browseButton(tab, u"SpeedButton2"_s, u"----"_s, 289, 30);
    connect(choose, &QToolButton::clicked, this, &SettingsDialog::choosePool);
    return tab;
}

QLineEdit *SettingsDialog::addPasswordField(QWidget *tab, const QString &name, const QString &label, int y)
{
    const LabelledEdit made = labelledEdit(tab, name, label, {8, y, 200, 16}, {8, y + 16, 200, 22});
    QLineEdit *field = made.edit;
    field->setEchoMode(QLineEdit::Password);
    field->setStyleSheet(u"lineedit-password-character: 42;"_s); // shown as "*"
    field->setValidator(new LineFieldValidator(LineFieldValidator::CodePage::Any, field));
    // Every field passed to showPasswordControls has to be entered here first, since that method
    // uses the caption it looks up without a null check.
    m_captions.insert(field, made.label); // comes and goes with its field
    return field;
}

QWidget *SettingsDialog::buildPasswordTab()
{
    auto *tab = new QWidget;
    m_askPassword = new QCheckBox(u"Girişte Parola Sor"_s, tab);
    m_askPassword->setObjectName(u"CheckBox1"_s);
    m_askPassword->setGeometry(8, 8, 160, 22);

    m_change = new QToolButton(tab);
    m_change->setObjectName(u"SpeedButton1"_s);
    m_change->setText(u"Parolayı Değiştir"_s);
    m_change->setAutoRaise(true);
    m_change->setStyleSheet(u"color: red; font-weight: bold;"_s);
    m_change->setCursor(Qt::PointingHandCursor);
    m_change->setGeometry(176, 6, 150, 26);

    m_oldPassword = addPasswordField(tab, u"LabeledEdit3"_s, u"Eski Parola"_s, 36);
    m_newPassword = addPasswordField(tab, u"LabeledEdit1"_s, u"Yeni Parola"_s, 78);
    m_repeated = addPasswordField(tab, u"LabeledEdit2"_s, u"Yeni Parola Tekrar"_s, 120);

    m_savePassword = pictureButton(tab, u"BitBtn4"_s, QStyle::SP_DialogOkButton, u"Tamam"_s, {226, 134, 98, 28});
    m_savePassword->setAutoDefault(false);

    // Needs all three fields, their captions and both buttons to exist, so it comes after the last
    // of them. Everything but the tick box stays hidden until prepare or a click shows it.
    showPasswordControls(false, false, false);

    connect(m_askPassword, &QCheckBox::toggled, this, &SettingsDialog::askPasswordToggled);
    connect(m_change, &QToolButton::clicked, this, &SettingsDialog::showPasswordChange);
    connect(m_savePassword, &QPushButton::clicked, this, &SettingsDialog::savePassword);
    return tab;
}

void SettingsDialog::showPasswordControls(bool changeButton, bool oldField, bool newFields)
{
    m_change->setVisible(changeButton);
    const std::pair<QLineEdit *, bool> fields[] = {
        {m_oldPassword, oldField}, {m_newPassword, newFields}, {m_repeated, newFields}};
    for (const auto &[field, visible] : fields) {
        field->setVisible(visible);
        m_captions.value(field)->setVisible(visible);
    }
    // "Tamam" follows the new password fields, not the old one: it has something to save only
    // while a new password can be typed. With (true, false, false), as after a successful save,
    // just the change button is left.
    m_savePassword->setVisible(newFields);
}

void SettingsDialog::prepare()
{
    m_tabs->setCurrentIndex(0);
    // Reading the pool path throws when the settings have no pool line. Inside run that ends only
    // this step, and the rest of the dialog is still prepared.
    m_commands.run([&] {
        showFolder(m_state.settings.workingFolder());
        showPool(m_state.settings.poolPath());
    });
    m_askPassword->setChecked(m_state.system.asksPassword());
    // setChecked emits toggled only when the tick changes. If the box was ticked at the last
    // opening and still is, no signal comes, and the change button that done hid would stay hidden
    // without this line.
    m_change->setVisible(m_askPassword->isChecked());
    // Sets the button at once, so that it is right when the dialog appears and not only after the
    // timer's first tick.
    updateInstallButton();
}

int SettingsDialog::prepareAndExec()
{
    prepare();
    return exec();
}

void SettingsDialog::chooseFolder()
{
    // The chooser opens at the working folder the field holds.
    if (m_folderChooser->chooseFrom(DriveC::toHost(valueOf(m_folder, m_folderValue))) == QDialog::Accepted)
        showFolder(m_folderChooser->currentFolder());
}

void SettingsDialog::showFolder(const QString &folder)
{
    // The value and the text are set together, here and in showPool: valueOf recognises the stored
    // name only while the text matches it. Nothing is written to the settings yet.
    m_folderValue = folder;
    m_folder->setText(placeOnThisComputer(folder));
}

void SettingsDialog::showPool(const QString &pool)
{
    m_poolValue = pool;
    m_pool->setText(placeOnThisComputer(pool));
}


void SettingsDialog::chooseSetupFile()
{
    const QString path = DialogSeams::openFile(
        this, {u"O1"_s, SetupTitle, QString(), DialogSeams::qtFilter(SetupFilter)});
    // An empty path means that nothing was chosen, and the earlier file stays. This field has no
    // stored value beside it: install passes its text on as it is.
    if (!path.isEmpty())
        m_setupFile->setText(path);
}

void SettingsDialog::choosePool()
{
    // Opens at the folder shown in the dialog, so a folder just chosen counts here before "Uygula"
    // has saved it.
    const QString path = DialogSeams::openFile(
        this, {u"O2"_s, QString(), DriveC::toHost(valueOf(m_folder, m_folderValue)), DialogSeams::qtFilter(PoolFilter)});
    if (!path.isEmpty())
        showPool(path);
}

void SettingsDialog::updateInstallButton()
{
    m_install->setEnabled(!m_setupFile->text().isEmpty());
}

void SettingsDialog::install()
{
    m_commands.run([&] {
        const auto installed =
            SettingsCommands::installSetupFile(m_state, m_setupFile->text(), valueOf(m_folder, m_folderValue),
                                               m_commands.notifier());
        // No value comes back for a setup file that is not there or when the student declines to
        // overwrite a pool. The chosen file then stays in its field for another try, as it does
        // when the command throws.
        if (!installed)
            return;
        m_setupLabel->setText(installed->label);
        m_install->setEnabled(false);
        // The pool file is written by now, but the state still names the old pool. "İptal" after
        // this leaves the new file in the folder and the settings unchanged.
        showPool(installed->path);
        // Keeps "Yükle" disabled: with a text still in the field, the timer would enable it again
        // at its next tick.
        m_setupFile->clear();
    });
}

void SettingsDialog::apply()
{
    m_commands.run([&] {
        // The tick reaches the system list only at the end of this command, so a command that
        // throws leaves the ask-password flag as it was.
        SettingsCommands::apply(m_state, m_rows, m_commands.notifier(),
                                {valueOf(m_folder, m_folderValue), valueOf(m_pool, m_poolValue),
                                 m_askPassword->isChecked()});
    });
    // Closes after a failure too, since the result of run is not looked at. The next prepare fills
    // the fields from the settings again, whatever was chosen here.
    accept();
}

void SettingsDialog::askPasswordToggled()
{
    // PasswordSettings picks the controls to show from the tick and the system list; this dialog
    // only carries its answer out.
    const PasswordSettings::Visible visible = PasswordSettings::afterTick(m_state.system, m_askPassword->isChecked());
    showPasswordControls(visible.changeButton, visible.oldField, visible.newFields);
}

void SettingsDialog::showPasswordChange()
{
    const PasswordSettings::Visible visible = PasswordSettings::forChange();
    showPasswordControls(visible.changeButton, visible.oldField, visible.newFields);
}

void SettingsDialog::savePassword()
{
    m_commands.run([&] {
        // The first value tells whether the old password is asked for. isHidden reports the
        // field's own state as showPasswordControls set it, while isVisible would also be false
        // whenever the tab or the dialog is not on screen.
        const PasswordSettings::Entry entry{!m_oldPassword->isHidden(), m_oldPassword->text(),
                                            m_newPassword->text(), m_repeated->text()};
        // When the entry is not accepted, the texts and fields stay so that it can be corrected.
        // Otherwise the fields are emptied and only the change button is left; closing with
        // "İptal" later does not take the password back.
        if (!PasswordSettings::save(m_state.system, m_commands.notifier(), entry))
            return;
        for (QLineEdit *field : {m_oldPassword, m_newPassword, m_repeated})
            field->clear();
        showPasswordControls(true, false, false);
    });
}

void SettingsDialog::done(int result)
{
    // Whatever closed the window: no setup file chosen, the password fields empty and hidden.
    m_setupFile->clear();
    for (QLineEdit *field : {m_oldPassword, m_newPassword, m_repeated})
        field->clear();
    // Hides the change button as well, which is why prepare has to show it again. The folder and
    // pool fields need no clearing, as prepare refills them.
    showPasswordControls(false, false, false);
    QDialog::done(result);
}
