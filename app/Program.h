#pragma once

#include <memory>

class TForm1;
class TForm4;
class TForm7;
class TForm11;
class Tsifre1;

// The program's windows, created once at start in their fixed order (the main window
// first) and kept until the program ends.
class Program
{
public:
    Program();
    ~Program();

    TForm1 &mainWindow() { return *m_form1; }
    TForm7 &splashWindow() { return *m_form7; }
    TForm4 &saveAsWindow() { return *m_form4; }
    TForm11 &newPoolWindow() { return *m_form11; }
    Tsifre1 &passwordWindow() { return *m_sifre1; }

private:
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm7> m_form7;   // top-level windows without a parent
    std::unique_ptr<Tsifre1> m_sifre1;
    TForm4 *m_form4 = nullptr;         // dialogs owned by the main window
    TForm11 *m_form11 = nullptr;
};
