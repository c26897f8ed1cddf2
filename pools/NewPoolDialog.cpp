/*
 * Asks for a new pool's name in a small modal window and starts the pool under it. Typing switches
 * "Tamam" on or off, and a click on it runs two steps through the command runner: the name check,
 * then PoolCommands::startNewPool on the shared state and rows. prepareAndExec resets the field
 * before each showing, so one window object can be opened repeatedly.
 */
#include "pools/NewPoolDialog.h"

#include "pools/PoolCommands.h"
#include "windowkit/LineFieldValidator.h"
#include "windowkit/MessageBoxes.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/WindowKit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;
using namespace WindowKit;

namespace {

const QString NameMissing = u"Önce yeni ders havuzunun adını yazın."_s;

// Enter on an empty name would press a disabled "Tamam" and do nothing: it is refused
// aloud instead.
class EmptyNameRefused : public QObject
{
public:
    // The field is the filter's parent, so Qt deletes the filter along with it.
    explicit EmptyNameRefused(QLineEdit *name) : QObject(name), m_name(name) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_name && event->type() == QEvent::KeyPress && m_name->text().isEmpty()) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Key_Return is the main keyboard's key and Key_Enter the keypad's.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                MessageBoxes::beep();
                showNote(m_name, NameMissing);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_name;
};

} // namespace

NewPoolDialog::NewPoolDialog(PoolState &state, ShownRows &rows, QWidget *parent)
    : QDialog(parent), m_state(state), m_rows(rows), m_commands(this)
{
    fixedWindow(this, u"TForm11"_s, u"Yeni Ders Havuzu"_s, {186, 88});

    m_name = labelledEdit(this, u"LabeledEdit1"_s, u"Oluşturulacak Ders Havuzu Adı:"_s, {8, 6, 176, 16},
                          {8, 24, 170, 21}).edit;
    m_name->setValidator(new LineFieldValidator(LineFieldValidator::CodePage::Cp1254Only, m_name));
    m_name->installEventFilter(new EmptyNameRefused(m_name));

    m_ok = pictureButton(this, u"BitBtn1"_s, QStyle::SP_DialogOkButton, u"Tamam"_s, {8, 54, 82, 26});
    m_ok->setDefault(true);
    m_ok->setEnabled(false);
    QPushButton *cancel =
        pictureButton(this, u"BitBtn2"_s, QStyle::SP_DialogCancelButton, u"İptal"_s, {96, 54, 82, 26});

    connect(m_name, &QLineEdit::textChanged, this, &NewPoolDialog::nameChanged);
    connect(m_ok, &QPushButton::clicked, this, &NewPoolDialog::createPool);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ScreenReader::nameControls(this);
}

int NewPoolDialog::prepareAndExec()
{
    m_name->clear();
    // Clearing a field that is already empty sends no textChanged, so the button is set here too.
    m_ok->setEnabled(false);
    m_name->setFocus();
    return exec();
}

void NewPoolDialog::nameChanged()
{
    // Only emptiness counts here: a single space enables the button, and checkPoolName judges it
    // on the click.
    m_ok->setEnabled(!m_name->text().isEmpty());
}

void NewPoolDialog::createPool()
{
    // A name that can never be a file's is refused where it is typed: the window stays open.
    if (!m_commands.run([&] { checkPoolName(m_name->text()); })) {
        m_name->setFocus();
        return;
    }
    // The result is not looked at: the window also closes when the student answers "Hayır" to
    // overwriting and startNewPool returns false with nothing changed.
    m_commands.run([&] { PoolCommands::startNewPool(m_state, m_rows, m_commands.notifier(), m_name->text()); });
    accept();
}
