// Compiled only by pools_write_past_state_compile_test. Each case writes one of the
// program's files past the program state, through the list's own writer, and must not
// compile: the writers are private to the state, which refuses to write over a file it
// could not read. The control writes the same files through the state and must compile,
// so that a case fails for its private writer and for nothing else.
#include "state/ProgramState.h"

using namespace Qt::Literals::StringLiterals;

void writeFiles(ProgramState &state)
{
#if defined(WRITE_PAST_STATE_Settings)
    state.settings.WriteSettings();
#elif defined(WRITE_PAST_STATE_System)
    state.system.WriteSystem();
#elif defined(WRITE_PAST_STATE_Pool)
    state.sheet.write(u"C:/Belgelerim\\Özel.ntk"_s);
#elif defined(WRITE_PAST_STATE_Timetable)
    state.timetable.write();
#elif defined(WRITE_PAST_STATE_Degree)
    state.degree.write();
#elif defined(WRITE_PAST_STATE_Control)
    state.writeSettings();
    state.writeSystem();
    state.writePool(state.sheet, u"C:/Belgelerim\\Özel.ntk"_s);
    state.writeTimetable();
    state.writeDegree(DegreeSettings());
#else
#error "no case chosen"
#endif
}
