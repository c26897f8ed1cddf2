/*
 * Lays out the profile editor at fixed positions and carries its texts between the fields and the
 * book. showProfile fills the fields from the book's profile, texts gathers them again in the same
 * shape, and save hands them to the degree commands, which do the checking. Adding or removing a
 * letter changes the table alone, so the book keeps its profile until a save is taken. The
 * constructor fills in no profile: showProfile has to run before the dialog is shown.
 */
#include "success/GradeProfileDialog.h"

#include "base/ScreenReader.h"
#include "base/WindowKit.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::Literals::StringLiterals;
using namespace WindowKit;

GradeProfileDialog::GradeProfileDialog(ProgramState &state, DegreeBook &book, QWidget *parent)
    : QDialog(parent), m_state(state), m_book(book), m_commands(this)
{
    fixedWindow(this, u"GradeProfileDialog"_s, u"Harf Profili"_s, {420, 400});

    m_name = labelledEdit(this, u"profileName"_s, u"Profil &adı:"_s, {8, 8, 150, 22}, {160, 8, 252, 22}).edit;
    auto *caption = new QLabel(u"&Harf notları (yukarıdan aşağı azalan alt sınırlar):"_s, this);
    caption->setGeometry(8, 38, 404, 20);
    m_bands = new QTableWidget(0, 3, this);
    m_bands->setObjectName(u"bandsTable"_s);
    m_bands->setGeometry(8, 60, 280, 200);
    m_bands->setHorizontalHeaderLabels({u"Harf"_s, u"Alt sınır"_s, u"Katsayı"_s});
    m_bands->verticalHeader()->hide();
    // Tab leaves the table for the next control instead of walking its cells.
    m_bands->setTabKeyNavigation(false);
    m_bands->verticalHeader()->setDefaultSectionSize(m_bands->fontMetrics().height() + 6);
    caption->setBuddy(m_bands);
    // Three columns of 86 make 258 of the table's 280 pixels, which leaves 22 for the frame and a
    // scroll bar.
    for (int c = 0; c < 3; ++c)
        m_bands->setColumnWidth(c, 86);

    auto *add = new QPushButton(u"Harf &Ekle"_s, this);
    add->setObjectName(u"addBand"_s);
    add->setGeometry(296, 60, 116, 28);
    // A button in a dialog would otherwise take Enter while it has the focus; Enter is kept for
    // "Kaydet".
    add->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &GradeProfileDialog::addBand);
    auto *remove = new QPushButton(u"Harfi &Sil"_s, this);
    remove->setObjectName(u"removeBand"_s);
    remove->setGeometry(296, 94, 116, 28);
    remove->setAutoDefault(false);
    connect(remove, &QPushButton::clicked, this, &GradeProfileDialog::removeBand);

    m_conditional = labelledEdit(this, u"conditionalThreshold"_s, u"&Koşullu geçme için GANO:"_s,
                                 {8, 270, 250, 22}, {262, 270, 150, 22}).edit;
    m_letters = labelledEdit(this, u"conditionalLetters"_s, u"Koşullu geçilen harf&ler:"_s, {8, 298, 250, 22},
                             {262, 298, 150, 22}).edit;
    m_honours = labelledEdit(this, u"honoursThreshold"_s, u"&Onur için DNO:"_s, {8, 326, 250, 22},
                             {262, 326, 150, 22}).edit;
    m_high = labelledEdit(this, u"highHonoursThreshold"_s, u"&Yüksek Onur için DNO:"_s, {8, 354, 250, 22},
                          {262, 354, 150, 22}).edit;

    QPushButton *save = pictureButton(this, u"saveProfile"_s, QStyle::SP_DialogSaveButton, u"Kaydet"_s,
                                      {296, 200, 116, 28});
    save->setDefault(true); // Enter saves, as in the program's other dialogs
    connect(save, &QPushButton::clicked, this, &GradeProfileDialog::save);
    QPushButton *cancel = pictureButton(this, u"cancelProfile"_s, QStyle::SP_DialogCancelButton, u"İptal"_s,
                                        {296, 232, 116, 28});
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    ScreenReader::nameControls(this, {{u"bandsTable"_s, u"Harf notları, alt sınırları ve katsayıları"_s}});
    tabOrder({m_name, m_bands, add, remove, m_conditional, m_letters, m_honours, m_high, save, cancel});
}

void GradeProfileDialog::showProfile()
{
    const DegreeCommands::ProfileTexts texts = DegreeCommands::textsOf(m_book.settings.profile);
    m_name->setText(texts.name);
    // The rows have to exist before setItem can fill them. When the dialog is filled again,
    // surplus rows are dropped here.
    m_bands->setRowCount(int(texts.bands.size()));
    for (int r = 0; r < texts.bands.size(); ++r)
        for (int c = 0; c < 3; ++c)
            m_bands->setItem(r, c, new QTableWidgetItem(texts.bands.at(r).value(c)));
    m_conditional->setText(texts.conditionalThreshold);
    m_letters->setText(texts.conditionalLetters);
    m_honours->setText(texts.honoursThreshold);
    m_high->setText(texts.highHonoursThreshold);
}

DegreeCommands::ProfileTexts GradeProfileDialog::texts() const
{
    // Filled by position, so the order has to stay that of ProfileTexts; two swapped strings would
    // still compile.
    DegreeCommands::ProfileTexts texts{m_name->text(), {}, m_conditional->text(), m_letters->text(), m_honours->text(),
                       m_high->text()};
    for (int r = 0; r < m_bands->rowCount(); ++r) {
        QStringList band;
        // A cell without an item reads as empty, so each band has three texts.
        for (int c = 0; c < 3; ++c)
            band << (m_bands->item(r, c) ? m_bands->item(r, c)->text() : QString());
        texts.bands << band;
    }
    return texts;
}

void GradeProfileDialog::save()
{
    // Stays false when the profile is refused or the command breaks off; the dialog then stays
    // open with what was typed.
    bool taken = false;
    m_commands.run([&] { taken = DegreeCommands::setProfile(m_state, m_book, texts(), m_commands.notifier()); });
    if (taken)
        accept();
}

void GradeProfileDialog::addBand()
{
    // With no current row the new letter goes to the end, otherwise under the current one: with
    // row 1 current it becomes row 2 and the rows below move down. The place matters because the
    // bounds are listed from highest to lowest.
    const int row = m_bands->currentRow() < 0 ? m_bands->rowCount() : m_bands->currentRow() + 1;
    m_bands->insertRow(row);
    for (int c = 0; c < 3; ++c)
        m_bands->setItem(row, c, new QTableWidgetItem());
    m_bands->setCurrentCell(row, 0);
    m_bands->setFocus();
}

void GradeProfileDialog::removeBand()
{
    if (m_bands->currentRow() >= 0)
        m_bands->removeRow(m_bands->currentRow());
}
