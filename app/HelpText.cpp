/*
 * Holds the help text as one list shared by the whole process and offers a scrolling step that
 * works on a copy of whatever list it is given, so the shared text never changes.
 */
#include "app/HelpText.h"

#include "info/ScrollingText.h"

using namespace Qt::Literals::StringLiterals;

namespace HelpText {

const QStringList &lines()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers. The help panel joins the entries with line breaks and scrolls one text
    // block at a time, so an entry must not contain a line break itself. Some sentences run over
    // two entries, which have to stay next to each other.
    static const QStringList text = {
        u"Açıklamalar:"_s,
        u"+Programdaki hatalar düzenli olarak giderilmektedir, lütfen yenilikleri okuyunuz."_s,
        u"+Kısa Yol Tuşları: Alt+V: vize hesaplamaları Alt+F: final hesaplamaları Ctrl+T:hesap sonuçlarını temizler "_s,
        u"Ctrl+Y:sonuçları yazdırır!"_s,
        u"+Programı ilk çalıştırdığınızda ayarlarınızı yapınız."_s,
        u"+Varsayılan klasör Belgelerim klasörüdür; dosyalar seçtiğiniz klasöre yüklenir."_s,
        u"+Ders havuzu kurulum dosyaları, her bölüm için dersleri içeren hazır dosyalardır."_s,
        u"+Kurulum dosyalarını programın web sitesinden edinebilirsiniz."_s,
        u"+Derslerinizi kendiniz yazıp 'Kayıt işlemleri/Verileri Kaydet' ile"_s,
        u"kendi ders havuzunuzu da kaydedebilirsiniz."_s,
        u" -------"_s,
        u"**Yenilikler**"_s,
        u"v2.2:"_s,
        u"+Girişte şifre sorma özelliği eklendi (Ayarlar/Seçenekler)."_s,
        u"+Hesaplamalardaki hatalar düzeltildi."_s,
        u"+Ders programı eklendi (Dosya/Ders Programı)."_s,
        u"v2.0:"_s,
        u"+Ders kredileri eklendi."_s,
        u"+I. ve II. Dönem başarı notu ayrıntılı olarak hesaplanabiliyor."_s,
        u"+Transkript alınabiliyor."_s,
        u"+İki dönem tek dosyada tutuluyor; dönemi 'I. Dönem' ve"_s,
        u"'II.Dönem' kutularından seçebilirsiniz."_s,
        u"v1.3:"_s,
        u"+Henüz bilinmeyen notlar vize hesaplamalarına katılmıyor."_s,
        u"+Yazdırma ayarları eklendi."_s,
        u"+Sistem dosyası yeniden düzenlendi."_s,
        u"+Çıkışta kaydetme isteğe bağlı oldu."_s,
        u"+Önerilerinizi bekliyoruz."_s,
        u" -------"_s,
        u"KiLoVa Corp."_s,
    };
    return text;
}

QStringList scrolled(QStringList lines)
{
    // The parameter is this function's own copy, so it can be moved on without touching the
    // caller's list.
    return ScrollingText::scrolledUp(std::move(lines));
}

} // namespace HelpText
