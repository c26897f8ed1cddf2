// Number texts as fields hold them: a text the program reads as a number is written in the
// program's form, and that form reads back to the same number and writes the same text.
#include "FuzzDrive.h"
#include "grading/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const QString written = Numbers::FromFloat(Numbers::ToFloat(text));
        const QString again = Numbers::FromFloat(Numbers::ToFloat(written));
        FuzzDrive::check(written == again, "a written number reads back otherwise");
    } catch (const ConversionError &) {
    }
    try {
        const std::int64_t value = Numbers::ToInteger(text);
        FuzzDrive::check(Numbers::ToInteger(Numbers::FromInteger(value)) == value,
                         "a written integer reads back otherwise");
    } catch (const ConversionError &) {
    }
    try {
        (void)Numbers::Round(Numbers::ToFloat(text));
    } catch (const NotakarError &) {
    }
    return 0;
}
