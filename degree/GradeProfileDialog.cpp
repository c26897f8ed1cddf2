/*
 * Lets the student pick a ready profile or edit one as text, and hands the result to
 * ProfileCommands. showProfile fills the controls from the book, chooseProfile refills them from
 * the picked profile, and save reads them back with texts(). Picking and editing change only the
 * controls; the book is handed over for change in save alone. The constructor leaves the list, the
 * table and the rules empty, so showProfile has to run before the dialog is of use.
 */
#include "degree/GradeProfileDialog.h"

#include "degree/GradeProfileText.h"
#include "degree/ProfileCommands.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/WindowKit.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::Literals::StringLiterals;
using namespace WindowKit;

GradeProfileDialog::GradeProfileDialog(DegreeState &state, DegreeBook &book, QWidget *parent)
    : QDialog(parent), m_state(state), m_book(book), m_commands(this)
{
    fixedWindow(this, u"GradeProfileDialog"_s, u"Harf Profili"_s, {460, 500});

    auto *readyCaption = new QLabel(u"&Üniversite:"_s, this);
    readyCaption->setGeometry(8, 8, 150, 22);
    m_ready = new QComboBox(this);
    m_ready->setObjectName(u"readyProfile"_s);
    m_ready->setGeometry(160, 8, 292, 22);
    readyCaption->setBuddy(m_ready);
    // activated comes only from the user's choice, not from setCurrentIndex, so showProfile can
    // set the list without running chooseProfile.
    connect(m_ready, &QComboBox::activated, this, &GradeProfileDialog::chooseProfile);

    m_name = labelledEdit(this, u"profileName"_s, u"Profil &adı:"_s, {8, 36, 150, 22}, {160, 36, 292, 22}).edit;
    auto *caption = new QLabel(u"&Harf notları (yukarıdan aşağı azalan alt sınırlar):"_s, this);
    caption->setGeometry(8, 66, 444, 20);
    m_bands = new QTableWidget(0, 4, this);
    m_bands->setObjectName(u"bandsTable"_s);
    m_bands->setGeometry(8, 88, 320, 220);
    m_bands->setHorizontalHeaderLabels({u"Harf"_s, u"Alt sınır"_s, u"Katsayı"_s, u"Tür"_s});
    m_bands->verticalHeader()->hide();
    // Tab then leaves the table for the next control instead of walking its cells, which keeps the
    // buttons within reach of the keyboard.
    m_bands->setTabKeyNavigation(false);
    m_bands->verticalHeader()->setDefaultSectionSize(m_bands->fontMetrics().height() + 6);
    caption->setBuddy(m_bands);
    for (int c = 0; c < 3; ++c)
        m_bands->setColumnWidth(c, 64);
    m_bands->horizontalHeader()->setStretchLastSection(true);

    auto *add = new QPushButton(u"Harf &Ekle"_s, this);
    add->setObjectName(u"addBand"_s);
    add->setGeometry(336, 88, 116, 28);
    // A dialog's push buttons are auto-default unless told otherwise, and Enter would press the
    // focused one. Turning it off here and on the other side buttons leaves Enter to the save
    // button.
    add->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &GradeProfileDialog::addBand);
    auto *remove = new QPushButton(u"Harfi &Sil"_s, this);
    remove->setObjectName(u"removeBand"_s);
    remove->setGeometry(336, 122, 116, 28);
    remove->setAutoDefault(false);
    connect(remove, &QPushButton::clicked, this, &GradeProfileDialog::removeBand);
    auto *kinds = new QLabel(u"Tür: geçer, koşullu (geçince yazılan harfle: koşullu DB) ya da kalır."_s, this);
    kinds->setObjectName(u"kindsHint"_s);
    kinds->setWordWrap(true);
    kinds->setGeometry(336, 156, 116, 100);

    auto *rulesCaption = new QLabel(u"Diğer &kurallar, satır satır (harf NA kalır 0,00 · harf P geçer - · "
                                    u"final-altı F2 · koşul GANO 2,00 · koşul DNO 1,80 1-2 · onur 3,00 Onur · "
                                    u"onur-engel FD · onur-yük 30 AKTS):"_s,
                                    this);
    rulesCaption->setWordWrap(true);
    rulesCaption->setGeometry(8, 314, 444, 48);
    m_rules = new QPlainTextEdit(this);
    m_rules->setObjectName(u"profileRules"_s);
    m_rules->setGeometry(8, 364, 320, 128);
    // Tab moves on to the next control instead of being typed into the rules.
    m_rules->setTabChangesFocus(true);
    // Each line is one rule, so a long one scrolls sideways rather than looking like two.
    m_rules->setLineWrapMode(QPlainTextEdit::NoWrap);
    rulesCaption->setBuddy(m_rules);

    QPushButton *save = pictureButton(this, u"saveProfile"_s, QStyle::SP_DialogSaveButton, u"Kaydet"_s,
                                      {336, 430, 116, 28});
    save->setDefault(true); // Enter saves, as in the program's other dialogs
    connect(save, &QPushButton::clicked, this, &GradeProfileDialog::save);
    QPushButton *cancel = pictureButton(this, u"cancelProfile"_s, QStyle::SP_DialogCancelButton, u"İptal"_s,
                                        {336, 464, 116, 28});
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    ScreenReader::nameControls(this, {{u"bandsTable"_s, u"Harf notları, alt sınırları, katsayıları ve türleri"_s},
                                      {u"profileRules"_s, u"Diğer kurallar"_s}});
    tabOrder({m_ready, m_name, m_bands, add, remove, m_rules, save, cancel});
}

void GradeProfileDialog::showProfile()
{
    const GradeProfile &own = m_book.settings.profile;
    m_choices = GradeProfileText::readyProfiles();
    // The comparison takes in every field, so a ready profile with a single changed bound counts
    // as the student's own and gets its own entry.
    const bool ready = m_choices.contains(own);
    if (!ready)
        m_choices.prepend(own);
    m_ready->clear();
    // Entries are added in the order of m_choices, so an entry's index is also its profile's
    // index; chooseProfile relies on this. The own profile, when not a ready one, is entry 0 and
    // marked as such.
    for (qsizetype i = 0; i < m_choices.size(); ++i)
        m_ready->addItem(!ready && i == 0 ? u"%1 (kendi profiliniz)"_s.arg(own.name) : m_choices.at(i).name);
    m_ready->setCurrentIndex(ready ? int(m_choices.indexOf(own)) : 0);
    // Shown explicitly, because setting the index above does not reach chooseProfile.
    showTexts(ProfileCommands::textsOf(own));
}

void GradeProfileDialog::chooseProfile(int index)
{
    // Guards the lookup against -1, the index of a list with no choice.
    if (index >= 0 && index < m_choices.size())
        showTexts(ProfileCommands::textsOf(m_choices.at(index)));
}

void GradeProfileDialog::showTexts(const ProfileCommands::ProfileTexts &texts)
{
    m_name->setText(texts.name);
    // Setting the count first drops rows left from a longer profile and makes room for setItem,
    // which needs an existing cell. The table owns the items and deletes those it replaces;
    // value(c) gives an empty text where a band has fewer than four.
    m_bands->setRowCount(int(texts.bands.size()));
    for (int r = 0; r < texts.bands.size(); ++r)
        for (int c = 0; c < 4; ++c)
            m_bands->setItem(r, c, new QTableWidgetItem(texts.bands.at(r).value(c)));
    m_rules->setPlainText(texts.rules.join(u'\n'));
}

ProfileCommands::ProfileTexts GradeProfileDialog::texts() const
{
    // The texts go on exactly as typed, blank lines included: an empty rules field still yields
    // one empty line, because split returns at least one part.
    ProfileCommands::ProfileTexts texts{m_name->text(), {}, m_rules->toPlainText().split(u'\n')};
    for (int r = 0; r < m_bands->rowCount(); ++r) {
        QStringList band;
        // A cell that never got an item returns null and is read as empty, so each band has four
        // texts.
        for (int c = 0; c < 4; ++c)
            band << (m_bands->item(r, c) ? m_bands->item(r, c)->text() : QString());
        texts.bands << band;
    }
    return texts;
}

void GradeProfileDialog::save()
{
    bool taken = false;
    // taken stays false unless setProfile reports success, and then the dialog stays open with the
    // typed texts still in it.
    m_commands.run([&] { taken = ProfileCommands::setProfile(m_state, m_book, texts(), m_commands.notifier()); });
    if (taken)
        accept();
}

void GradeProfileDialog::addBand()
{
    // The new band goes right below the chosen one, as the order of the rows is the order of the
    // bands: with row 2 chosen it becomes row 3. With no row chosen it goes to the end.
    const int row = m_bands->currentRow() < 0 ? m_bands->rowCount() : m_bands->currentRow() + 1;
    m_bands->insertRow(row);
    for (int c = 0; c < 4; ++c)
        m_bands->setItem(row, c, new QTableWidgetItem());
    // The letter's cell is made current and the table takes the focus back from the button, so
    // typing can start at once.
    m_bands->setCurrentCell(row, 0);
    m_bands->setFocus();
}

void GradeProfileDialog::removeBand()
{
    // currentRow is -1 when nothing is chosen, and the button then does nothing. The last row may
    // go too; an empty table is left for the check on saving.
    if (m_bands->currentRow() >= 0)
        m_bands->removeRow(m_bands->currentRow());
}
