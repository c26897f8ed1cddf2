#pragma once

#include <memory>

class MainWindow;
class PasswordDialog;
class SplashWindow;
struct ProgramState;

// The program: its shared state and its top-level windows, created in their order (the
// main window first, the password window only when it is asked) and kept until the
// program ends.
class Program
{
public:
    Program();
    ~Program();

    ProgramState &state() { return *m_state; }
    MainWindow &mainWindow() { return *m_main; }
    SplashWindow &splashWindow() { return *m_splash; }
    PasswordDialog &passwordWindow(); // made on first use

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
