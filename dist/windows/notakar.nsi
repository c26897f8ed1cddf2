; The Turkish installer of Notakar for Windows, made by scripts/windows-package.sh:
;   makensis -DVERSION=<version> -DSOURCE=<folder of the program> -DOUTFILE=<installer> notakar.nsi
; It installs for the one user who runs it, without administrator rights, into
; %LOCALAPPDATA%\Programs\Notakar. The uninstaller removes the program's own files only:
; the student's pools (Belgeler\Notakar), settings and password (the drive-C folder in
; %LOCALAPPDATA%\notakar) are never touched.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"

!define NAME "Notakar"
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
VIAddVersionKey /LANG=1055 "CompanyName" "${NAME}"
VIAddVersionKey /LANG=1055 "LegalCopyright" "${NAME}"

!define MUI_ICON "${SOURCE}\notakar.ico"
!define MUI_UNICON "${SOURCE}\notakar.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\notakar.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${SOURCE}\lisanslar\BENIOKU.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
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
    CreateShortCut "$SMPROGRAMS\Notakar.lnk" "$INSTDIR\notakar.exe" "" "$INSTDIR\notakar.ico"
    ; The entry in "Uygulamalar ve özellikler", for this user.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\notakar.ico"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section /o "Masaüstü kısayolu" SectionDesktop
    CreateShortCut "$DESKTOP\Notakar.lnk" "$INSTDIR\notakar.exe" "" "$INSTDIR\notakar.ico"
SectionEnd

LangString DESC_Program ${LANG_TURKISH} "Notakar programı ve çalışması için gereken dosyalar."
LangString DESC_Desktop ${LANG_TURKISH} "Masaüstüne Notakar kısayolu koyar."
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} $(DESC_Program)
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionDesktop} $(DESC_Desktop)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Only what the installer put there: the student's files live elsewhere and stay.
Section "Uninstall"
    !include "${FILES_UNINSTALL}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Notakar.lnk"
    Delete "$DESKTOP\Notakar.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
