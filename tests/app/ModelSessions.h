#pragma once

// Seeded random sessions of a student's commands run against the core, beside a model of
// what every file on drive C must hold after each of them (see ModelSessionsTest.cpp).

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ModelSessions {

// What the student does, or what befalls the program.
enum class Op {
    Type,              // a text into one field of the shown semester
    Switch,            // the other semester button
    Save,              // "Çalışılan Ders Havuzuna" (menu) or the save tool button
    NewPool,           // "Yeni Ders Havuzu"
    SaveAs,            // "Farklı Kaydet"
    Reload,            // "Verileri Yükle"
    ClearAndReload,    // "Temizle"
    ClearCalculations, // "Hesaplamaları Temizle"
    CopyNames,         // "I.Dönem Derslerini II.Döneme de Aktar"
    Evaluate,          // "Vize-Final Değerlendir"
    Apply,             // the settings' "Uygula" with a pool chosen
    Install,           // the settings' "Yükle" of a setup file
    Close,             // closing, "Evet" or "Hayır", and the program started again
    Restart,           // the program killed and started again
    Crash,             // a crash leaves the pool in use damaged; the program starts again
    Later,             // the program killed, and started again more than ten minutes later
    TimetableOpen,     // "Ders Programı": the timetable window opened
    TimetableType,     // a text into one of its cells
    TimetableSave,     // its "Kaydet"
    OtherCopy,         // a copy on another drive C whose settings name the pool in use
                       // starts, types, saves and closes with "Evet"
};

struct Command
{
    Op op = Op::Type;
    int column = 0;      // Type: 0 name, 1 midterm, 2 final, 3 credit
    int row = 1;         // Type; TimetableType: the cell, 1 to 48; OtherCopy: how it reaches the
                         // pool (OtherCopyWays)
    QString text;        // Type, TimetableType: the text; NewPool, SaveAs: the pool's name; Install: the
                         // setup file's label; Apply: the pool's path
    bool yes = true;     // Close, Install, NewPool (over a pool of that name): the answer;
                         // SaveAs: use the pool; Apply: ask the password; Save: the tool
                         // button rather than the menu
    bool overwrite = true; // SaveAs: the answer when a pool of that name is there
    QString label;       // SaveAs: the label of a setup file to make, or empty
    int damage = 0;      // Crash: which byte (taken within the pool's first 30 lines)
    bool cut = false;    // Crash: the file cut at that byte rather than a NUL written there
    QByteArray fail;     // the call that fails during the command (failing-calls shim), or empty
    int skip = 0;        // how many of those calls still go through first
    bool killAtBox = false; // the program killed while the first message box shows
    int sizeLimit = -1;  // the command run in a child whose files may not grow past this
                         // many bytes (SIGXFSZ ignored), after which the program starts again
    bool killAtCall = false; // the command run in a child that is killed at the failing call
                             // rather than seeing it fail; the program starts again

    std::string describe() const;
};

using Sequence = std::vector<Command>;

// What a session may draw besides the student's commands and failing calls.
struct Hazards
{
    bool crashes = false;   // crashes that leave the pool in use damaged
    bool midSaveKills = false; // kills at one of a save's calls
};

// A random session drawn from the seed.
Sequence generate(std::uint64_t seed, Hazards hazards);

// Runs the session on a fresh drive C; the first place where the program and the model
// differ, with the command it came after, or nothing when they agree throughout.
struct Mismatch
{
    std::size_t command = 0; // index into the sequence
    std::string kind;        // what differed, for the shrinking to keep the same fault
    std::string detail;
};
std::optional<Mismatch> run(const Sequence &sequence);

// The shortest sequence found by dropping halves, then single commands, while the run
// still fails with the same kind of mismatch.
Sequence shrink(Sequence sequence, const Mismatch &mismatch);

// The sequence as numbered command lines.
std::string listing(const Sequence &sequence);

} // namespace ModelSessions
