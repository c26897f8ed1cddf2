#include "pools/CourseSheet.h"

#include "base/Errors.h"
#include "base/TextFile.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

QString poolPath(const QString &folder, const QString &name)
{
    return folder + u'\\' + name + u".ntk"_s;
}

QString setupPath(const QString &folder, const QString &label)
{
    return folder + u'\\' + label + u".klm"_s;
}

namespace {

// Whether a name can be a file's name on Windows and on Linux, as the student typed it:
// not empty, at most 100 characters, none of / \ : * ? " < > | nor a control character,
// not ending in a dot or a blank, and no device name of Windows.
bool validFileName(const QString &name)
{
    static const QRegularExpression reservedDevice(
        u"^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"_s,
        QRegularExpression::CaseInsensitiveOption);
    bool valid = !name.isEmpty() && name.size() <= 100 && name != u"."_s && name != u".."_s
                 && !name.endsWith(u'.') && !name.endsWith(u' ')
                 && !reservedDevice.match(name).hasMatch();
    for (const QChar ch : name) {
        // A byte the code page leaves undefined reads as a private-use character: no letter
        // of a name either.
        if (ch.unicode() < 32 || ch.category() == QChar::Other_Control || ch.category() == QChar::Other_PrivateUse
            || u"/\\:*?\"<>|"_s.contains(ch))
            valid = false;
    }
    return valid;
}

// What a name cannot hold, for the message that refuses one.
const QString NameRules = QStringLiteral(
    "Bu ad / \\ : * ? \" < > | işaretlerini ve denetim karakterlerini içeremez, nokta ya da boşlukla "
    "bitemez, CON, NUL, COM1, LPT1 gibi bir aygıt adı olamaz ve en çok 100 karakter olabilir.");

} // namespace

void checkSetupLabel(const QString &label)
{
    if (label.isEmpty())
        throw InvalidNameError(u"Sınıf-Dönem adı boş! Adı olmayan bir ders havuzu dosyası yapılamaz."_s);
    if (!validFileName(label)) {
        // A label from someone else's file may be long: the message quotes its start only.
        throw InvalidNameError(u"\"%1\" Sınıf-Dönem adı dosya adı olarak kullanılamaz! "_s.arg(quotedText(label))
                               + NameRules);
    }
}

void checkPoolName(const QString &name)
{
    if (!validFileName(name))
        throw InvalidNameError(u"\"%1\" ders havuzu adı olarak kullanılamaz! "_s.arg(quotedText(name)) + NameRules);
}

// The bytes are fetched before the sheet is touched. The lines are assigned even when the result
// is false, so the caller must check it before relying on the sheet.
bool CourseSheet::read(const QString &path)
{
    const QByteArray bytes = TextFile::readBytes(path);
    m_lines.assign(TextFile::splitLines(Cp1254::decode(bytes)));
    return !bytes.contains('\0') && m_lines.count() >= SemesterLines;
}

void CourseSheet::write(const QString &path) const
{
    TextFile::write(path, m_lines.lines());
}

void CourseSheet::store(const CourseFields &fields, Semester semester)
{
    // A sheet without the semester's lines (a pool read in part) is not padded: the lines
    // it lacks were lost, not empty.
    if (!holds(semester))
        throw ListInsertError();
    // The check above comes first so that the sheet is never left with some columns new and others
    // old.
    for (const Column column : Columns) {
        for (int row = 1; row <= RowCount; ++row)
            m_lines.set(sheetLine(semester, column, row), fields.text(column, row));
    }
}

bool CourseSheet::holds(Semester semester) const
{
    // The first semester needs 0 + 4 × 10 = 40 lines, the second 40 + 40 = 80. A sheet of 60 lines
    // therefore holds the first only.
    return m_lines.count() >= baseLine(semester) + qsizetype(std::size(Columns)) * RowCount;
}

void CourseSheet::completeSemesters()
{
    while (m_lines.count() < SemesterLines)
        m_lines.set(m_lines.count(), QString());
}

void CourseSheet::fill(CourseFields &fields, Semester semester) const
{
    for (const Column column : Columns) {
        for (int row = 1; row <= RowCount; ++row)
            fields.setText(column, row, m_lines.at(sheetLine(semester, column, row)));
    }
}

void CourseSheet::creditCheck()
{
    for (const Semester semester : {Semester::First, Semester::Second}) {
        for (int row = 1; row <= RowCount; ++row) {
            const int line = sheetLine(semester, Column::Credit, row);
            if (m_lines.at(line).isEmpty())
                m_lines.set(line, u"0"_s);
        }
    }
}

QString CourseSheet::makeSetupFile(const QString &label, const QString &folder) const
{
    checkSetupLabel(label);
    LineList copy = m_lines;
    for (const Semester semester : {Semester::First, Semester::Second}) {
        for (const Column grade : {Column::Midterm, Column::Final}) {
            for (int row = 1; row <= RowCount; ++row)
                copy.set(sheetLine(semester, grade, row), QString());
        }
    }
    for (int line = 80; line <= LabelLine; ++line)
        copy.set(line, QString());
    copy.set(LabelLine, label);
    const QString path = setupPath(folder, label);
    TextFile::write(path, copy.lines());
    return path;
}

CourseSheet::SetupPool CourseSheet::readSetupFile(const QString &setupFile, const QString &folder)
{
    SetupPool setup;
    setup.pool.m_lines.assign(TextFile::read(setupFile));
    const QString label = setup.pool.m_lines.at(LabelLine);
    // The label comes from the file and becomes part of the path below, so it is checked before
    // poolPath() uses it.
    checkSetupLabel(label);
    // The label belongs to the setup file alone; the installed pool starts with this line empty.
    setup.pool.m_lines.set(LabelLine, QString());
    setup.names = {label, poolPath(folder, label)};
    return setup;
}

void CourseSheet::clearForNewPool()
{
    // Comes first, so that every line set below exists even if the sheet was short.
    completeSemesters();
    for (const Semester semester : {Semester::First, Semester::Second}) {
        for (const Column column : Columns) {
            for (int row = 1; row <= RowCount; ++row)
                m_lines.set(sheetLine(semester, column, row),
                            column == Column::Credit ? u"0"_s : QString());
        }
    }
}

// Overwrites all ten names of semester II, also with empty ones; its grades and credits stay.
void CourseSheet::copyFirstSemesterNames()
{
    for (int row = 1; row <= RowCount; ++row)
        m_lines.set(sheetLine(Semester::Second, Column::Name, row),
                    m_lines.at(sheetLine(Semester::First, Column::Name, row)));
}
