#pragma once

#include <QIcon>

// The pictures of the main window's tool panel, its "Çıkış" button and its menu items,
// drawn in code for this program. Drawing them costs a fraction of a millisecond, where the
// platform's standard icons first search every icon theme folder on the machine, and they
// look the same on every desktop. A command has the same picture wherever it is offered;
// commands of one kind (the two saves, the two clears, the two prints) name the
// same picture in the main window's table, and no two pictures look alike.
namespace ToolPictures {

QIcon midterms();      // "Vize Değerlendir": a sheet under a magnifying glass
QIcon midtermFinals(); // "Vize-Final Değerlendir": a sheet with two columns of grades
QIcon save();          // "Çalışılan Ders Havuzuna Kaydet": a diskette
QIcon clear();         // "Yazdırım Bilgilerini Temizler", "Hesaplamaları Temizle": an eraser
QIcon quit();          // "Çıkış": a red cross

QIcon newPool();       // "Yeni Ders Havuzu": a blank sheet with a green plus
QIcon print();         // "Yazdır": a printer
QIcon timetable();     // "Ders Programı": a week's grid
QIcon saveAs();        // "Farklı Kaydet": a diskette with a pencil
QIcon copySemester();  // "I.Dönem Derslerini II.Döneme de Aktar": an arrow from one sheet to another
QIcon reload();        // "Verileri Yükle": a turning arrow
QIcon targetAverage(); // "Özel Hesap": a target
QIcon successGrade();  // "Başarı Notu - Transkript": a rosette on a certificate
QIcon settings();      // "Seçenekler": a cog wheel
QIcon usageHelp();     // "Kullanım": a question mark
QIcon about();         // "Program": the letter i

} // namespace ToolPictures
