/*
 * Builds a grid of course entry fields once, in the constructor, and afterwards only hands out
 * pointers to them. Group boxes come first, then bold headings, then the fields column by column,
 * each stored in m_fields by column and row. The credit defaults and readingOrder() both go
 * through field(), so they depend on that array being filled. The cover is made last, over the
 * same area, and starts hidden.
 */
#include "app/CourseRowsPanel.h"

#include "grading/NumericFields.h"
#include "windowkit/LineFieldValidator.h"
#include "windowkit/WindowKit.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int RowPitch = 24; // rows stand 24 pixels apart
constexpr int FieldHeight = 21;
constexpr int GroupTop = 4;
// Headings end at y = 8 + 30 = 38 inside a box, so the first row at 40 clears them.
constexpr int RowTop = 40;

QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

CourseRowsPanel::CourseRowsPanel(QWidget *parent, CommandRunner &commands)
{
    struct Group { const char16_t *name; const char16_t *hint; int x, width; };
    const Group groups[] = {
        {u"GroupBox1", u"Ders ve Kredi Bilgi Giriş Alanı", 8, 174},
        {u"GroupBox2", u"Vize Bilgileri Giriş Alanı", 186, 52},
        {u"GroupBox3", u"Final Bilgileri Giriş Alanı", 242, 52},
    };
    QGroupBox *boxes[3];
    for (int i = 0; i < 3; ++i) {
        boxes[i] = new QGroupBox(parent);
        boxes[i]->setObjectName(QString::fromUtf16(groups[i].name));
        // With ten rows the height is 40 + 10 * 24 + 4 = 284; row 10 starts at 40 + 9 * 24 = 256
        // and ends at 277, inside the box.
        boxes[i]->setGeometry(groups[i].x, GroupTop, groups[i].width, RowTop + RowCount * RowPitch + 4);
        boxes[i]->setToolTip(QString::fromUtf16(groups[i].hint));
        boxes[i]->setStatusTip(boxes[i]->toolTip());
    }

    // Two-line headings over the narrow columns; each label stays within its own column,
    // so the credit heading never runs into the course heading beside it.
    struct Heading { int group; const char16_t *text; int x, width; };
    for (const Heading &h : {Heading{0, u"Ders\nKredisi", 3, 44}, Heading{0, u"Alınan Dersler", 52, 116},
                             Heading{1, u"Vize\nNotu", 4, 44}, Heading{2, u"Final\nNotu", 4, 44}}) {
        QLabel *label = boldLabel(QString::fromUtf16(h.text), boxes[h.group]);
        label->setGeometry(h.x, 8, h.width, 30);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }

    struct Place { int group, x, width; };
    // The entries must follow the numeric order of Column, because the loop indexes them with
    // int(column). x is relative to the group box, not to the window.
    const Place places[] = {{0, 48, 121}, {1, 6, 40}, {2, 6, 40}, {0, 4, 40}}; // by Column
    for (const Column column : Columns) {
        const Place &place = places[int(column)];
        for (int row = 1; row <= RowCount; ++row) {
            QLineEdit *edit = WindowKit::lineField(boxes[place.group], fieldName(column, row));
            edit->setGeometry(place.x, RowTop + (row - 1) * RowPitch, place.width, FieldHeight);
            edit->setFrame(false);
            edit->setAutoFillBackground(true);
            WindowKit::paint(edit, QPalette::Base, WindowKit::SkyBlue);
            if (column == Column::Name) {
                // setValidator() does not take ownership, so the field is made the validator's
                // parent and deletes it.
                edit->setValidator(new LineFieldValidator(LineFieldValidator::CodePage::Cp1254Only, edit));
                // Once the student leaves a long name, its beginning shows again.
                QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] { edit->home(false); });
            }
            else
                NumericFields::setUp(edit, column == Column::Credit ? NumericFields::Kind::Credit
                                                                    : NumericFields::Kind::Grade,
                                     commands);
            // Rows count from 1 and the array from 0. field() subtracts the same 1 without a range
            // check, so callers must pass 1 to RowCount.
            m_fields[int(column)][row - 1] = edit;
        }
    }
    for (int row = 1; row <= RowCount; ++row)
        field(Column::Credit, row)->setText(u"0"_s);

    // Panel2 covers the rows while the start-up password is pending.
    m_cover = WindowKit::panel(parent, u"Panel2"_s, QFrame::Panel | QFrame::Plain,
                               {8, GroupTop, 286, RowTop + RowCount * RowPitch + 4});
    // The width of 286 runs from x = 8 to 294, the right edge of the third box (242 + 52), so one
    // panel hides all three groups.
    m_cover->raise();
    // Without a filled background the rows would show through the panel.
    m_cover->setAutoFillBackground(true);
    auto *coverText = new QLabel(u"Şifreyi Doğrulayın!!"_s, m_cover);
    coverText->setObjectName(u"Panel2Caption"_s);
    coverText->setAlignment(Qt::AlignCenter);
    coverText->setGeometry(m_cover->rect());
    QFont coverFont = coverText->font();
    coverFont.setPixelSize(19);
    coverFont.setBold(true);
    coverText->setFont(coverFont);
    coverText->setStyleSheet(u"color: red;"_s);
    // An explicit hide keeps the cover from appearing along with its parent; whoever needs it
    // shows it through cover().
    m_cover->hide();
}

QList<QWidget *> CourseRowsPanel::readingOrder() const
{
    // Fields are stored by column but listed by row: row 1 takes indexes 0 to 3, and row 2's name
    // is at index 5.
    QList<QWidget *> fields;
    for (int row = 1; row <= RowCount; ++row) {
        for (const Column column : {Column::Credit, Column::Name, Column::Midterm, Column::Final})
            fields.append(field(column, row));
    }
    return fields;
}
