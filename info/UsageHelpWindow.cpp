/*
 * Shows the Turkish user guide as a dialog with one read-only text box per tab. pages() supplies
 * titles and texts, with the working folder's place on this computer filled into the first, and
 * the constructor turns them into tabs in the same order. Both happen once per window, so the
 * texts stay as they were when it was created. exec() moves the focus into the current page before
 * the modal loop starts, so that the arrow keys read the text at once.
 */
#include "info/UsageHelpWindow.h"

#include "base/DriveC.h"
#include "base/Errors.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/WindowKit.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// One tab: the title goes on the tab, the text into its box. The text is shown as plain text, so
// paragraphs are parted by "\n\n" and markup would appear literally.
struct Page
{
    QString title;
    QString text;
};

// The order matters to the constructor, which numbers the boxes by it and gives the first two
// pages no scroll bar; a long page moved to the front would lose its bar. The texts repeat the
// regulation by hand: 40 and 60 per cent, the pass mark of 50, the minimum final of 50 and the
// extra point. A change to those constants has to be made here as well.
QList<Page> pages()
{
    // Only the first page's opening piece goes through arg(), inside its own parentheses. The
    // other pages hold literal percent signs, as in "%40'ı", which arg() would take for place
    // markers. Adjacent literals join into one UTF-16 string under the first one's prefix and the
    // last one's suffix; nothing is put between them, so the space separating two words has to
    // stand inside a literal.
    return {
        {u"İlk Açılış"_s,
         (u"Program ilk açıldığında çalışma klasörü \"C:/Belgelerim\", kullanılan ders havuzu "
          "\"C:/Belgelerim/Özel.ntk\" olarak ayarlıdır; bu klasör bu bilgisayarda \"%1\" klasörüdür. "
          "Bunları \"Ayarlar/Seçenekler\" penceresinden değiştirebilirsiniz.\n\n"_s)
                 .arg(placeOnThisComputer(DriveC::defaultWorkingFolder()))
             + u"İlk açılışta on satırın ders adı, vize ve final kutuları boştur; kredi kutularında "
         "\"0\" yazar. Derslerinizi, kredilerini ve notlarınızı kendiniz yazıp \"Kayıt "
         "işlemleri/Verileri Kaydet/Çalışılan Ders Havuzuna\" ile kaydedebilirsiniz; ders havuzu "
         "dosyası ilk kaydettiğinizde oluşturulur. Notlar tam sayıdır; kredilerde ve \"Özel "
         "Hesap\" penceresinde küsuratı virgülle ya da noktayla yazabilirsiniz (2,5).\n\n"
         "\"Hakkında/Kullanım\" (F1) bu yardımı, \"Hakkında/Program\" (F2) program bilgilerini "
         "açar."_s},
        {u"Dosya Menüsü"_s,
         u"Yeni Ders Havuzu (Alt+H): Adını yazdığınız yeni, boş bir ders havuzu açar. Havuz, ilk "
         "kaydettiğinizde çalışma klasöründe oluşturulur.\n\n"
         "Hesaplamaları Temizle (Ctrl+T): Sonuç listesini boşaltır ve gösterilen dönemin "
         "kaydedilmemiş değişikliklerini ders havuzu dosyasından geri alır. Kaydedilmemiş bir "
         "değişiklik silinecekse önce sorar; \"Hayır\" her şeyi olduğu gibi bırakır. Araç "
         "çubuğundaki \"Temizle\" düğmesi de aynı işi yapar.\n\n"
         "Yazdır (Ctrl+Y): Hesap sonuçlarını ders adı, vize, final ve sonuç olarak yazdırma "
         "penceresine aktarır; oradan yazdırabilir ya da \"PDF Olarak Kaydet\" ile PDF dosyası "
         "olarak kaydedebilirsiniz.\n\n"
         "Ders Programı: Haftalık ders programınızı açar.\n\n"
         "Çıkış :( : Programdan çıkar; önce son değişikliklerin kaydedilip kaydedilmeyeceğini "
         "sorar."_s},
        {u"Kayıt Alma İşlemleri"_s,
         u"Verileri Kaydet / Çalışılan Ders Havuzuna: Gösterilen dönemin derslerini ve notlarını "
         "kullanılan ders havuzuna kaydeder. Araç çubuğundaki kaydet düğmesi de aynı işi yapar.\n\n"
         "Verileri Kaydet / Farklı Kaydet: Dersleri ve notları yeni bir adla yeni bir ders "
         "havuzuna kaydeder. İsterseniz yeni havuzu kullanılan ders havuzu olarak seçebilir, "
         "isterseniz yalnızca ders adlarını ve kredileri içeren bir kurulum dosyası (.klm) da "
         "hazırlayabilirsiniz.\n\n"
         "Verileri Yükle: Kaydetmediğiniz değişiklikleri geri alır; son kaydedilen durum ders "
         "havuzundan yeniden yüklenir.\n\n"
         "Dönem İşlemleri / I.Dönem Derslerini II.Döneme de Aktar: II. dönemde henüz ders yoksa "
         "I. dönemin ders adlarını II. döneme de aktarır; notlar ve krediler aktarılmaz. "
         "Aktarılan adlar kaydettiğinizde kalıcı olur."_s},
        {u"Hesaplamalar"_s,
         u"Vize Değerlendir (Alt+V): Her ders için dersi geçmek için finalden alınması gereken "
         "notu hesaplar.\n\n"
         "Vize-Final Değerlendir (Alt+F): Her dersin geçilip geçilmediğini ve geçme notunu, "
         "geçilmediyse bütünlemede gereken notu gösterir.\n\n"
         "Sonuç satırının üzerine fareyle gelince hesabın nasıl yapıldığı görünür.\n\n"
         "Özel Hesap (Alt+Ö): Bir vize notu ve hedeflediğiniz ortalama için finalden almanız "
         "gereken notu hesaplar.\n\n"
         "Başarı Notu - Transkript (Alt+T): Kredilerle ağırlıklı başarı notunu I. dönem, II. dönem "
         "ya da yıl sonu için hesaplar ve transkripti hazırlar.\n\n"
         "Genel Not Ortalaması (Alt+G): Derslerin harf notlarını, her dönemin ortalamasını (DNO) ve "
         "önceki yılların ders havuzlarını da ekleyerek genel not ortalamanızı (GANO) gösterir; "
         "tekrar alınan derste son not sayılır. Bir harfi elle yazabilir, hedef GANO için gereken "
         "ortalamayı hesaplatabilir, harf profilini üniversitenize göre düzenleyebilirsiniz. Yaz "
         "okulunu, başka bir okuldan sayılan dersleri ya da bir dönemin ondan fazla dersini "
         "\"Dönem Ekle...\" ile yazarsınız.\n\n"
         "Derslerin kredilerini ders kataloğunda ya da bölümünüzün ders programında bulabilirsiniz."_s},
        {u"Ayarlar"_s,
         u"Seçenekler (Ctrl+A) penceresinde:\n\n"
         "- Çalışma klasörünü seçersiniz; dosyalar bu klasöre yüklenir.\n"
         "- Kurulum dosyalarını (.klm) \"Yükle\" ile yükleyerek bölümünüzün derslerini yeni bir "
         "ders havuzu olarak kurarsınız; yüklenen havuz \"Uygula\"ya bastığınızda kullanılan ders "
         "havuzu olur.\n"
         "- Kullanılan ders havuzunu seçersiniz (başlangıçta \"C:/Belgelerim/Özel.ntk\").\n"
         "- \"Girişte Parola Sor\" ile programın açılışta parola sormasını sağlar, "
         "\"Parolayı Değiştir\" ile parolanızı değiştirirsiniz. Parola ayarı programın bir "
         "sonraki açılışında geçerli olur.\n\n"
         "Klasör, kullanılan havuz ve parola sorma seçimi \"Uygula\" ile kaydedilir; \"İptal\" "
         "bunları değiştirmez."_s},
        {u"Önemli Bilgiler"_s,
         u"- Finalden 50'nin altında alınan not sayılmaz; ders geçilemez.\n"
         "- Bir dersin notu, vize notunun %40'ı ile final notunun %60'ının toplamıdır; geçme "
         "notu 50'dir.\n"
         "- Bütünleme için hesaplanan gereken nota bir puan eklenir.\n"
         "- Ayarları ilk açılışta yapmanız önerilir. Bir ders havuzu iki dönemin derslerini "
         "birlikte tutar; her yıl için ayrı bir havuz açabilirsiniz. Havuzlar çalışma klasöründe "
         "durur.\n"
         "- Başarı notu: geçilen her dersin %40 vize ve %60 final payından bulunan notu "
         "kredisiyle çarpılır, bunların toplamı geçilen derslerin toplam kredisine bölünür.\n\n"
         "Ekran okuyucuyla kullanım:\n"
         "- Menüler Alt ve altı çizili harfle açılır: Dosya Alt+D, Kayıt işlemleri Alt+K, Hesaplar "
         "Alt+E, Ayarlar Alt+A, Hakkında Alt+N. Her menü öğesi kısayol tuşuyla birlikte okunur.\n"
         "- Kısayollar her kutudan çalışır: Vize Değerlendir Alt+V, Vize-Final Değerlendir Alt+F, "
         "Özel Hesap Alt+Ö, Başarı Notu - Transkript Alt+T, Genel Not Ortalaması Alt+G, Yeni Ders "
         "Havuzu Alt+H, Hesaplamaları Temizle Ctrl+T, Yazdır Ctrl+Y, Seçenekler Ctrl+A, Kullanım "
         "F1, Program F2.\n"
         "- Ders satırlarında ok tuşları kutular arasında gezer: yukarı ve aşağı ok aynı sütunda bir "
         "satır gider; sol ok bir kutunun başında, sağ ok sonunda yandaki kutuya geçer. Tab sırası "
         "aynı kalır: kredi, ders adı, vize, final, sonra alttaki satır. Başarı notu penceresinde ve "
         "ders programında da oklar böyle gezer.\n"
         "- Bir komutun sonucu, odak olduğu yerde kalarak bildirim olarak okunur: değerlendirmelerde "
         "her ders sonucuyla, Özel Hesap'ta hesaplanan değer ve finalden gereken not, başarı notunda "
         "sonuç, Genel Not Ortalaması'nda GANO. Yapılamayan bir işlem de söylenir (değerlendirilecek "
         "ders yoksa, bir not virgüllü yazılırsa, değer sınırı aşarsa).\n"
         "- Sonuçlar listesi derslerden sonra gelir (Tab); girildiğinde bulunduğu satır okunur. Bir "
         "sonucun nasıl hesaplandığı (fareyle satırın üzerine gelince görünen açıklama) satırın "
         "açıklamasıdır: satırdan sonra okunur; Orca'da \"Neredeyim\" komutuyla (masaüstü "
         "düzeninde KP_Enter, dizüstü düzeninde Orca+Enter) yeniden dinlenir.\n"
         "- Silinecek bir şey varsa sorulan sorularda Enter \"Hayır\" demektir; hiçbir şey "
         "silinmez."_s},
    };
}

} // namespace

UsageHelpWindow::UsageHelpWindow(QWidget *parent) : QDialog(parent)
{
    WindowKit::fixedWindow(this, u"TForm9"_s, u"Detaylı Program Kullanımı!!"_s, {469, 355});
    // Replaces the whole set of window flags, so the title bar gets a close button but no minimise
    // or maximise button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    auto *notebook = new QTabWidget(this);
    notebook->setObjectName(u"TabbedNotebook1"_s);
    // The notebook ends at 4 + 312 = 316, 6 pixels above the button. The button's left edge
    // follows from the width: (469 − 81) / 2 = 194.
    notebook->setGeometry(0, 4, 469, 312);
    // All six page tabs in one row, none hidden behind scroll arrows.
    notebook->setUsesScrollButtons(false);
    // The side padding of 2 pixels and the missing margin keep the titles narrow enough for one
    // row; a longer title or another page needs this checked again. The selected tab has the same
    // blue as the text boxes, so it looks joined to its page.
    notebook->setStyleSheet(u"QTabBar::tab { padding: 4px 2px; margin: 0px; border: 1px solid gray; border-bottom: none;"
                            " background: rgb(225, 225, 225); }"
                            " QTabBar::tab:selected { background: rgb(166, 202, 240); }"_s);
    int number = 1;
    // The list is a temporary that lives until the loop ends, so the reference into it is valid
    // throughout; the widgets keep their own strings.
    for (const Page &page : pages()) {
        auto *text = new QPlainTextEdit(page.text);
        text->setObjectName(u"Memo%1"_s.arg(number));
        // Must come before the interaction flags: setReadOnly() sets those flags itself, and
        // called afterwards it would take the keyboard selection, and with it the caret, away
        // again.
        text->setReadOnly(true);
        // Read-only with a caret: the arrows walk it line by line and a screen reader reads
        // each line.
        text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        text->setStyleSheet(u"QPlainTextEdit { background: rgb(166, 202, 240); }"_s);
        // The first two pages fit; the others scroll.
        text->setVerticalScrollBarPolicy(number <= 2 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
        // The box was created without a parent; addTab() hands it to the notebook, which deletes
        // it with itself. Numbers count from 1 and tab indexes from 0, so "Memo1" is the page at
        // index 0.
        notebook->addTab(text, page.title);
        ++number;
    }

    // Created after the notebook, so it follows the pages in the Tab order. Unlike the button of
    // the credits window it keeps the auto-default that push buttons have in a dialog, which lets
    // Enter press it.
    auto *ok = new QPushButton(u"Tamam"_s, this);
    ok->setObjectName(u"BitBtn1"_s);
    ok->setGeometry(194, 322, 81, 27);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The key is the object name given above. exec() looks the notebook up by the same name, so a
    // renaming has to reach all three places.
    ScreenReader::nameControls(this, {{u"TabbedNotebook1"_s, u"Yardım sayfaları"_s}});
}

// Does its extra step only for callers that open the window with exec(); show() or open() would
// leave the focus where Qt puts it. The result is QDialog's: Accepted after "Tamam", Rejected
// after Escape or the close button.
int UsageHelpWindow::exec()
{
    // The notebook keeps its current tab while the window is hidden, so a second opening returns
    // to the page last read. The focus is set before the window is visible, and Qt applies it on
    // showing; after exec() it would come too late, as that call returns only when the window has
    // closed.
    if (QWidget *page = findChild<QTabWidget *>(u"TabbedNotebook1"_s)->currentWidget())
        page->setFocus();
    return QDialog::exec();
}
