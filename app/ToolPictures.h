#pragma once

#include <QIcon>

// The pictures of the main window's tool panel and its "Çıkış" button, drawn in code for
// this program. Drawing them costs a fraction of a millisecond, where the platform's
// standard icons first search every icon theme folder on the machine, and they look the
// same on every desktop.
namespace ToolPictures {

QIcon midterms();      // "Vize Değerlendir": a sheet under a magnifying glass
QIcon midtermFinals(); // "Vize-Final Değerlendir": a sheet with two columns of grades
QIcon save();          // "Çalışılan Ders Havuzuna Kaydet": a diskette
QIcon clear();         // "Yazdırım Bilgilerini Temizler": an eraser
QIcon quit();          // "Çıkış": a red cross

} // namespace ToolPictures
