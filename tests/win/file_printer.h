// A printer of the test's own in the wine session, the system's default
// while it lives: wine's PostScript driver with a plain A4 description, on
// a port that wine's spooler writes to a file. Removed again at its end.
#pragma once

#include "utf16.h"
#include "windows_api.h"

#include <winspool.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace win_test {

// The least description of a PostScript printer the driver takes.
inline constexpr char a4_printer_description[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "CALCTEST.PPD"
*Manufacturer: "Test"
*Product: "(Test)"
*ModelName: "Test PostScript"
*NickName: "Test PostScript"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*TTRasterizer: Type42
*DefaultResolution: 300dpi
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)ppd";

// The constructor writes the PPD, registers the driver, points the port at the output file and
// only then adds the printer, since each step relies on the names set up before it. A test prints
// after checking added() and reads the PostScript back through document(). The destructor takes
// down the printer, the port's registry value and the output file; the driver and its PPD stay
// installed.
class FilePrinter {
  public:
    static constexpr wchar_t name[] = L"Calc Test Printer";

    explicit FilePrinter(const std::wstring &output) : output_(output) {
        wchar_t folder[MAX_PATH] = {};
        DWORD needed = 0;
        // The size is in bytes, not characters: 260 wide characters make 520.
        GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE *>(folder),
                                   sizeof folder, &needed);
        // The subfolder's number goes with cVersion 3 below. An existing folder makes
        // CreateDirectoryW fail harmlessly, so its result is ignored.
        const std::wstring version_folder = std::wstring(folder) + L"\\3";
        CreateDirectoryW(version_folder.c_str(), nullptr);
        // The stream is a temporary, so the PPD is flushed and closed by the end of this
        // statement, before the driver that names it is added.
        std::ofstream(std::filesystem::path(version_folder + L"\\calctest.ppd"), std::ios::binary)
            << a4_printer_description;
        DRIVER_INFO_3W driver{};
        driver.cVersion = 3;
        driver.pName = const_cast<wchar_t *>(L"Wine PostScript Driver");
        driver.pDriverPath = const_cast<wchar_t *>(L"wineps.drv");
        driver.pDataFile = const_cast<wchar_t *>(L"calctest.ppd");
        driver.pConfigFile = const_cast<wchar_t *>(L"wineps.drv");
        driver.pDefaultDataType = const_cast<wchar_t *>(L"RAW");
        AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE *>(&driver), APD_COPY_NEW_FILES);
        // The spooler sends what is printed on the port to the file.
        set_port_file(unix_name(output_));
        // A file left by an earlier run would already hold an end comment, and document() would
        // return it as the new output.
        DeleteFileW(output_.c_str());
        PRINTER_INFO_2W printer{};
        printer.pPrinterName = const_cast<wchar_t *>(name);
        printer.pPortName = const_cast<wchar_t *>(port);
        printer.pDriverName = driver.pName;
        printer.pPrintProcessor = const_cast<wchar_t *>(L"WinPrint");
        printer.pDatatype = driver.pDefaultDataType;
        // Only success matters here, so the handle is closed at once; the destructor opens the
        // printer again by name.
        if (const HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE *>(&printer))) {
            ClosePrinter(added);
            added_ = true;
        }
        SetDefaultPrinterW(name);
    }

    ~FilePrinter() {
        // DeletePrinter needs a handle opened with administrative access, which the default access
        // need not give.
        PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
        HANDLE printer = nullptr;
        if (OpenPrinterW(const_cast<wchar_t *>(name), &printer, &access)) {
            DeletePrinter(printer);
            ClosePrinter(printer);
        }
        set_port_file("");
        DeleteFileW(output_.c_str());
    }

    // A copy's destructor would remove the printer and the file while the other object still uses
    // them.
    FilePrinter(const FilePrinter &) = delete;
    FilePrinter &operator=(const FilePrinter &) = delete;

    bool added() const { return added_; }

    // What the printer wrote, once a whole document is there (its end
    // comment), waiting a few seconds for the spooler.
    std::string document() const {
        // At most 100 looks 50 ms apart, about 5 seconds, then an empty string. The file is opened
        // afresh each time, so one that is missing or half written just means another look.
        for (int tries = 0; tries < 100; ++tries) {
            std::ifstream in(std::filesystem::path(output_), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            if (text.str().find("%%EOF") != std::string::npos)
                return text.str();
            Sleep(50);
        }
        return {};
    }

  private:
    static constexpr wchar_t port[] = L"LPT1:";

    static std::string unix_name(const std::wstring &windows_name) {
        using UnixName = char *(CDECL *)(const wchar_t *);
        // Wine's kernel32 exports this function and Windows' does not, so a null pointer gives an
        // empty name. The step through void (*)() keeps compilers from warning about the
        // mismatched function types.
        const auto to_unix = reinterpret_cast<UnixName>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
        char *unix = to_unix ? to_unix(windows_name.c_str()) : nullptr;
        const std::string found = unix ? unix : "";
        if (unix)
            HeapFree(GetProcessHeap(), 0, unix);
        return found;
    }

    // The spooler's file for the port; an empty name takes it away.
    static void set_port_file(const std::string &file) {
        HKEY spooler = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\Printing\\Spooler", 0, nullptr, 0,
                            KEY_SET_VALUE, nullptr, &spooler, nullptr) != ERROR_SUCCESS)
            return;
        // REG_SZ data counts its terminating null in bytes: a name of 6 characters is stored as (6
        // + 1) * 2 = 14.
        const std::wstring value = win::utf16(file);
        if (file.empty())
            RegDeleteValueW(spooler, port);
        else
            RegSetValueExW(spooler, port, 0, REG_SZ, reinterpret_cast<const BYTE *>(value.c_str()),
                           static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(spooler);
    }

    std::wstring output_;
    bool added_ = false;
};

} // namespace win_test
