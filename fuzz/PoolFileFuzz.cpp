// A pool file as the program reads it: the sheet, both semesters into the rows, the credit
// check, then written and read back, which must give the same lines again.
#include "FuzzDrive.h"
#include "state/ProgramState.h"

#include <QHash>

namespace {

using namespace Qt::Literals::StringLiterals;

class Rows : public CourseFields
{
public:
    QString text(Column column, int row) const override { return m_texts.value({int(column), row}); }
    void setText(Column column, int row, const QString &text) override { m_texts[{int(column), row}] = text; }

private:
    QHash<std::pair<int, int>, QString> m_texts;
};

const QString Pool = u"C:/Belgelerim\\Özel.ntk"_s;
const QString Copy = u"C:/Belgelerim\\Kopya.ntk"_s;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzDrive::root();
    FuzzDrive::layDown(Pool, data, size);
    ProgramState state;
    CourseSheet &sheet = state.sheet;
    try {
        state.readPool(Pool);
    } catch (const FileOpenError &) {
        FuzzDrive::check(size > size_t(TextFile::MaxFileBytes), "a readable pool was refused");
        return 0;
    }
    Rows rows;
    for (const Semester semester : {Semester::First, Semester::Second}) {
        try {
            sheet.fill(rows, semester);
            sheet.store(rows, semester);
        } catch (const NotakarError &) { // ListIndexError from the fill, ListInsertError from the store
            FuzzDrive::check(sheet.lines().count() < 80, "a full pool was said to be short");
        }
    }
    try {
        sheet.creditCheck();
    } catch (const NotakarError &) {
        FuzzDrive::check(sheet.lines().count() < 80, "the credit check failed on a full pool");
    }
    // One write puts the lines in the code page; from then on a write and a read change nothing.
    state.writePool(sheet, Copy);
    ProgramState once;
    once.readPool(Copy);
    // A short pool reads as read in part, which its own state will not write over.
    ProgramState writer;
    writer.writePool(once.sheet, Copy);
    ProgramState twice;
    twice.readPool(Copy);
    FuzzDrive::check(once.sheet.lines() == twice.sheet.lines(), "a pool read back differs");
    return 0;
}
