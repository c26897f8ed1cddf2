#include "pools/FolderChooserDialog.h"

#include "windowkit/ScreenReader.h"
#include "windowkit/WindowKit.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

using namespace Qt::Literals::StringLiterals;
using namespace WindowKit;

namespace {

// The folders by their names alone. A list with the size, type and date columns hidden
// still tells a screen reader of four columns, the hidden ones in English ("Folder"), and
// Qt's tree then points the screen reader at cells that are not shown: Orca says nothing
// as the arrows move from folder to folder.
class FolderNames : public QFileSystemModel
{
public:
    using QFileSystemModel::QFileSystemModel;
    int columnCount(const QModelIndex &parent) const override { return parent.column() > 0 ? 0 : 1; }
};

} // namespace

FolderChooserDialog::FolderChooserDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_folder(QDir::currentPath())
{
    fixedWindow(this, u"TForm3"_s, u"Yer Seçin"_s, {185, 214});
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    m_drives = new QComboBox(this);
    m_drives->setObjectName(u"DriveComboBox1"_s);
    m_drives->setGeometry(6, 6, 173, 24);
    for (const QFileInfo &drive : QDir::drives())
        m_drives->addItem(drive.absoluteFilePath().toUpper(), drive.absoluteFilePath());

    // The folders are listed (and their icons read) when the dialog first opens, not at the
    // program's start, where the dialog is created unseen.
    m_model = new FolderNames(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);

    m_folders = new QTreeView(this);
    m_folders->setObjectName(u"Dir1"_s);
    m_folders->setGeometry(6, 36, 173, 136);
    m_folders->setModel(m_model);
    m_folders->setHeaderHidden(true);
    m_folders->setIndentation(10);
    m_folders->setStyleSheet(u"QTreeView { color: red; font-weight: bold; }"_s);

    QPushButton *ok = pictureButton(this, u"BitBtn1"_s, QStyle::SP_DialogOkButton, u"Tamam"_s, {6, 180, 83, 28});
    ok->setDefault(true);
    QPushButton *cancel =
        pictureButton(this, u"BitBtn2"_s, QStyle::SP_DialogCancelButton, u"İptal"_s, {96, 180, 83, 28});

    connect(m_drives, &QComboBox::activated, this, &FolderChooserDialog::driveChosen);
    // The folders are listed in the background: as they come in, are sorted or change on the
    // disk, the rows above the folder opened at move, and the list brings it back into view,
    // until the student picks another folder or scrolls.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, &FolderChooserDialog::keepInView);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &FolderChooserDialog::keepInView);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &FolderChooserDialog::keepInView);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &FolderChooserDialog::keepInView);
    connect(m_folders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (!current.isValid() || QDir::cleanPath(m_model->filePath(current)) != m_keptInView)
                    m_keptInView.clear();
            });
    connect(m_folders->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { m_keptInView.clear(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ScreenReader::nameControls(this, {{u"DriveComboBox1"_s, u"Sürücü"_s}, {u"Dir1"_s, u"Klasörler"_s}});
}

void FolderChooserDialog::listFolders()
{
    if (m_listing)
        return;
    m_listing = true;
    m_model->setRootPath(QString());
}

QString FolderChooserDialog::currentFolder() const
{
    if (!m_listing)
        return m_folder; // what the list opens on
    const QModelIndex current = m_folders->currentIndex();
    if (!current.isValid())
        return m_drives->currentData().toString();
    return QDir::cleanPath(m_model->filePath(current));
}

void FolderChooserDialog::showFolder(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return;
    listFolders();
    const QString folder = info.absoluteFilePath();
    for (int i = 0; i < m_drives->count(); ++i) {
        const QString drive = m_drives->itemData(i).toString();
        if (folder.startsWith(drive, Qt::CaseInsensitive)) {
            m_drives->setCurrentIndex(i);
            m_folders->setRootIndex(m_model->index(drive));
        }
    }
    const QModelIndex index = m_model->index(folder);
    m_folders->setCurrentIndex(index);
    m_folders->expand(index);
    m_folders->scrollTo(index, QAbstractItemView::PositionAtTop);
    m_keptInView = QDir::cleanPath(folder);
}

void FolderChooserDialog::keepInView()
{
    if (!m_keptInView.isEmpty() && isVisible())
        m_folders->scrollTo(m_model->index(m_keptInView), QAbstractItemView::PositionAtTop);
}

void FolderChooserDialog::driveChosen(int index)
{
    const QString drive = m_drives->itemData(index).toString();
    listFolders();
    m_folders->setRootIndex(m_model->index(drive));
    m_folders->setCurrentIndex(QModelIndex());
}

int FolderChooserDialog::chooseFrom(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        m_folder = folder;
    return exec();
}

int FolderChooserDialog::exec()
{
    // The list opens on the folder it showed when it last closed, whatever the student
    // did to it then.
    showFolder(m_folder);
    return QDialog::exec();
}

void FolderChooserDialog::done(int result)
{
    m_keptInView.clear();
    m_folder = currentFolder();
    QDialog::done(result);
}
