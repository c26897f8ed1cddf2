#pragma once

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QTreeView;

// "Yer Seçin": a drive list and the folders of the chosen drive. "Tamam" gives the folder
// the list shows as a full host path. It opens at the folder it is asked to start from
// (the working folder); when that folder is not there, at the folder it last showed.
class FolderChooserDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FolderChooserDialog(QWidget *parent);

    // The folder the list shows, as an absolute host path.
    QString currentFolder() const;
    // Opens the folder in the list (its drive is chosen too); an unknown folder is ignored.
    void showFolder(const QString &path);

    // Shows the window modally, the list open at the folder (a host path).
    int chooseFrom(const QString &folder);
    int exec() override;
    void done(int result) override;

private:
    void driveChosen(int index);
    // Scrolls the folder opened at back into view while the listing comes in.
    void keepInView();
    // Starts listing the file system, once.
    void listFolders();

    QComboBox *m_drives = nullptr;  // DriveComboBox1
    QTreeView *m_folders = nullptr; // Dir1
    QFileSystemModel *m_model = nullptr;
    QString m_folder;
    QString m_keptInView; // the folder opened at, until the student picks another
    bool m_listing = false;
};
