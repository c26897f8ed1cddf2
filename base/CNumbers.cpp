#include "base/CNumbers.h"

#include <QtGlobal>

#include <charconv>

#ifdef Q_OS_WIN
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#endif

namespace CNumbers {

#ifdef Q_OS_WIN
namespace {

// The C locale for the calling thread's numbers while it lives; other threads keep theirs.
class CLocaleScope
{
public:
    CLocaleScope() : m_threadMode(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE))
    {
        const char *current = std::setlocale(LC_NUMERIC, nullptr);
        m_saved = current ? current : "C";
        std::setlocale(LC_NUMERIC, "C");
    }
    ~CLocaleScope()
    {
        std::setlocale(LC_NUMERIC, m_saved.c_str());
        _configthreadlocale(m_threadMode);
    }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
    int m_threadMode;
    std::string m_saved;
};

} // namespace

std::errc read(const std::string &text, long double &value)
{
    const CLocaleScope cLocale;
    char *end = nullptr;
    errno = 0;
    const long double result = std::strtold(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size())
        return std::errc::invalid_argument;
    if (errno == ERANGE && (std::isinf(result) || result == 0))
        return std::errc::result_out_of_range;
    value = result;
    return std::errc();
}

std::string scientific15(long double value)
{
    const CLocaleScope cLocale;
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.14Le", value);
    return std::string(buffer, length > 0 ? size_t(length) : 0);
}
#else
std::errc read(const std::string &text, long double &value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end != text.data() + text.size())
        return std::errc::invalid_argument;
    return error;
}

std::string scientific15(long double value)
{
    char buffer[64];
    const auto converted = std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::scientific, 14);
    return std::string(buffer, converted.ptr);
}
#endif

} // namespace CNumbers
