#include "windowkit/CommandRunner.h"

#include "base/Errors.h"

void CommandRunner::showCaught()
{
    try {
        throw;
    } catch (const NotakarError &error) {
        m_notifier.error(error);
    } catch (const std::exception &error) {
        m_notifier.error(MessageBoxes::unexpectedErrorText(&error));
    } catch (...) {
        m_notifier.error(MessageBoxes::unexpectedErrorText(nullptr));
    }
}
