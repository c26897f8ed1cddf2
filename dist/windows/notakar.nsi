; The Turkish installer of Notakar for Windows, made by scripts/windows-package.sh:
;   makensis -DPRODUCT=<build>/product.nsh -DSOURCE=<folder of the program> -DOUTFILE=<installer>
;            -DFILES_INSTALL=... -DFILES_UNINSTALL=... -DSIZE_KB=<kB> -DSIZE_TEXT="27,3 MB" notakar.nsi
; product.nsh, which CMake writes, holds the version, the maker, the copyright and the web
; address. It installs for the one user who runs it, without administrator rights, into
; %LOCALAPPDATA%\Programs\Notakar. The uninstaller removes the program's own files; the
; student's pools (Belgeler\Notakar) are never touched, and drive C (settings, password,
; timetable: %LOCALAPPDATA%\notakar\drive_c) only when the student ticks it.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"

!include "${PRODUCT}"
!define NAME "Notakar"
!define DRIVE_C "$LOCALAPPDATA\notakar\drive_c"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Notakar"

Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Notakar"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1055 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1055 "FileDescription" "${NAME} ${VERSION} kurulumu"
VIAddVersionKey /LANG=1055 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1055 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1055 "CompanyName" "${MAKER}"
VIAddVersionKey /LANG=1055 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${SOURCE}\notakar.ico"
!define MUI_UNICON "${SOURCE}\notakar.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\notakar.exe"

; NSIS writes sizes with a decimal point ("27.3 MB"); the pages say the size themselves,
; with the decimal comma.
SpaceTexts none

!insertmacro MUI_PAGE_WELCOME
; The readme is information to read, not a licence to accept: the page of a licence shows
; it, with its own texts and the usual "İleri" button.
!define MUI_PAGE_HEADER_TEXT "Kurmadan önce"
!define MUI_PAGE_HEADER_SUBTEXT "Notakar'ın nelerle geldiği ve dosyalarınızın nerede durduğu."
!define MUI_LICENSEPAGE_TEXT_TOP "Metnin tamamını kaydırarak okuyabilirsiniz."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Kuruluma devam etmek için İleri'ye basın."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${SOURCE}\lisanslar\BENIOKU.txt"
!define MUI_COMPONENTSPAGE_TEXT_TOP "Kurulacak bileşenleri seçin. Notakar diskte ${SIZE_TEXT} yer kaplar."
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_DIRECTORYPAGE_TEXT_TOP "Notakar aşağıdaki klasöre kurulacak; başka bir klasör için Gözat'a basın. Diskte ${SIZE_TEXT} yer kaplar."
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
; The uninstaller says what it keeps, and removes drive C only when it is ticked.
!define MUI_COMPONENTSPAGE_TEXT_TOP "Notakar programı kaldırılacak. Ders havuzlarınız (Belgeler\Notakar) \
    kalır. C sürücüsü (ayarlarınız, şifreniz ve ders programınız) da kalır; onu da silmek için \
    işaretleyin."
!define MUI_COMPONENTSPAGE_TEXT_COMPLIST "Kaldırılacaklar:"
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Turkish"

Function .onInit
    SetShellVarContext current
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

Section "Notakar" SectionProgram
    SectionIn RO
    SetOutPath "$INSTDIR"
    ; The program's files, listed by the packaging script.
    !include "${FILES_INSTALL}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\Notakar.lnk" "$INSTDIR\notakar.exe" "" "$INSTDIR\notakar.ico" 0 \
        SW_SHOWNORMAL "" "${DESCRIPTION}"
    ; The entry in "Uygulamalar ve özellikler", for this user.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${MAKER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${WEB_ADDRESS}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "${WEB_ADDRESS}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\notakar.ico"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section /o "Masaüstü kısayolu" SectionDesktop
    CreateShortCut "$DESKTOP\Notakar.lnk" "$INSTDIR\notakar.exe" "" "$INSTDIR\notakar.ico" 0 \
        SW_SHOWNORMAL "" "${DESCRIPTION}"
SectionEnd

LangString DESC_Program ${LANG_TURKISH} "Notakar programı ve çalışması için gereken dosyalar."
LangString DESC_Desktop ${LANG_TURKISH} "Masaüstüne Notakar kısayolu koyar."
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} $(DESC_Program)
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionDesktop} $(DESC_Desktop)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; What the installer put there; the student's pools live elsewhere and stay.
Section "un.Notakar programı" SectionUninstallProgram
    SectionIn RO
    !include "${FILES_UNINSTALL}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Notakar.lnk"
    Delete "$DESKTOP\Notakar.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; Drive C, only when ticked (a silent uninstall keeps it).
Section /o "un.C sürücüsünü de sil" SectionUninstallDriveC
    RMDir /r "${DRIVE_C}"
    RMDir "$LOCALAPPDATA\notakar"
SectionEnd

LangString DESC_UninstallProgram ${LANG_TURKISH} "Programın kendi dosyaları, Başlat menüsündeki ve masaüstündeki kısayolları."
LangString DESC_UninstallDriveC ${LANG_TURKISH} "Ayarlarınız, şifreniz ve ders programınız (${DRIVE_C}) silinir. Ders havuzlarınız kalır."
!insertmacro MUI_UNFUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionUninstallProgram} $(DESC_UninstallProgram)
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionUninstallDriveC} $(DESC_UninstallDriveC)
!insertmacro MUI_UNFUNCTION_DESCRIPTION_END
