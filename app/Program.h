#pragma once

#include <memory>

class MainWindow;
class PasswordDialog;
class SplashWindow;
struct ProgramState;

// The program: its shared state and its top-level windows, created once at start in their
// order (the main window first) and kept until the program ends.
class Program
{
public:
    Program();
    ~Program();

    ProgramState &state() { return *m_state; }
    MainWindow &mainWindow() { return *m_main; }
    SplashWindow &splashWindow() { return *m_splash; }
    PasswordDialog &passwordWindow() { return *m_password; }

private:
    // The splash hands over to the password window when the password is asked at start,
    // else straight to the main window.
    void handOver();
    // "İptal" in the password window: the main window's closing question, then the end.
    void leaveFromPassword();

    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<SplashWindow> m_splash;     // top-level windows without a parent
    std::unique_ptr<PasswordDialog> m_password;
};
